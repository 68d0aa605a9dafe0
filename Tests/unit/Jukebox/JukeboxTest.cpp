/*
 * Plays a Jukebox's cues and music through the real mixer, using generated tones in place of
 * recordings, and compares what is heard with what the jukebox says it is following. The fixture
 * writes the sample files first and builds the jukebox on first use, so a test can shorten or
 * remove files beforehand. Sounds are then identified by file name: the mixer is asked about the
 * names in the lists below, and the jukebox about its voiceover and track. Cues that depend on
 * chance are pinned by seeding rand just before them. Where one test runs several cues, it halts
 * the channels, and where a followed voice could hold back the next cue it also refreshes the
 * effects and updates the jukebox.
 */
#include "Jukebox.h"

#include <memory>
#include <set>

#include "../Snd/SoundTestSupport.h"

namespace {

using sound_test::sounding;
using sound_test::waitFor;
using Names = std::set<std::string>;

// The lists from here to the impatience lines feed everySampleName, so they decide both which
// samples SetUp writes and which ones soundingNow can notice. A sample missing from them could
// play without a test seeing it.
const char* const DROP_SOUNDS[] = {"hats.ogg",  "pants-shirt2.ogg", "pants-shirt1.ogg",
                                   "shoes.ogg", "accessory.ogg",    "shelf.ogg"};
const char* const POWER_UP_SOUNDS[] = {"giftbox.ogg", "creditcardmachine.ogg", "scissors.ogg", "bucket1.ogg"};
// Kept in key order: a bonus of n is expected to play entry n - 2. A bonus of 2 gives the first
// note, 6 gives index 4 (magicmallet_aflat.ogg) and 10 gives the ninth and last.
const char* const BONUS_NOTES[] = {"magicmallet_e.ogg",     "magicmallet_f.ogg",     "magicmallet_gflat.ogg",
                                   "magicmallet_g.ogg",     "magicmallet_aflat.ogg", "magicmallet_a.ogg",
                                   "magicmallet_bflat.ogg", "magicmallet_b.ogg",     "magicmallet_c.ogg"};
// Lines that belong to one cue each, so tests can name the exact file they expect. The groups
// after this list are drawn from at random or in turn.
const char* const SINGLE_VOICES[] = {
    "Voices/readytogoshopping.ogg", "Voices/onemoreoutfit.ogg",
    "Voices/levelup.ogg",           "Voices/awwareyousureyoudontwanttoplayagain.ogg",
    "Voices/cachingcaching.ogg",    "Voices/usetheplatinum.ogg",
    "Voices/snipsnip.ogg",          "Voices/ewthatdeservestobewhite.ogg"};
const char* const BONUS_VOICES[] = {"Voices/workitgirl1.ogg", "Voices/ohyeah2.ogg"};
const char* const GOOD_OUTFIT_VOICES[] = {"Voices/cool.ogg", "Voices/ohyeah.ogg",
                                          "Voices/thatoutfitlikesomatches1.ogg"};
const char* const BAD_OUTFIT_VOICES[] = {
    "Voices/hellofashionemergency.ogg", "Voices/thatlikesonotmatches2.ogg", "Voices/whatwereyouthinking.ogg"};
const char* const BAD_MOVE_VOICES[] = {"Voices/eww.ogg", "Voices/eww2.ogg", "Voices/likeeww.ogg",
                                       "Voices/nicetry.ogg", "Voices/yeacht.ogg"};
// The order matters here: the turn-taking test indexes this list by call number.
const char* const IMPATIENT_VOICES[] = {"Voices/areyoustillthere.ogg", "Voices/heyimnotgettinganyyounger.ogg",
                                        "Voices/justpicksomethingalready.ogg",
                                        "Voices/heyimgettingsleepyhere.ogg"};

// Taking the array by reference lets the compiler deduce N, so no list needs a separate count. A
// plain pointer would not compile here.
template <std::size_t N>
Names namesOf(const char* const (&list)[N]) {
  return Names(list, list + N);
}

Names everySampleName() {
  Names all;
  for (const Names& part :
       {namesOf(DROP_SOUNDS), namesOf(POWER_UP_SOUNDS), namesOf(BONUS_NOTES), namesOf(SINGLE_VOICES),
        namesOf(BONUS_VOICES), namesOf(GOOD_OUTFIT_VOICES), namesOf(BAD_OUTFIT_VOICES),
        namesOf(BAD_MOVE_VOICES), namesOf(IMPATIENT_VOICES)}) {
    // The result is a set, so a name that appeared in two lists would still be written and looked
    // up once.
    all.insert(part.begin(), part.end());
  }
  return all;
}

// The samples the mixer is playing right now.
Names soundingNow() {
  // Asks about each known name in turn instead of walking the channels. The answer is a set of
  // names, so one sample playing on two channels would count once.
  Names playing;
  for (const std::string& name : everySampleName()) {
    if (sounding(name)) playing.insert(name);
  }
  return playing;
}

// Gives the followed voice as it is spelled in the lists, or an empty string if the jukebox
// follows none. The folder is cut off by length alone, so the file name has to begin with the
// audio folder.
std::string voiceoverName(const Jukebox& jukebox) {
  const SndSoundEffect* voice = jukebox.getVoiceover();
  if (voice == nullptr) return "";
  return voice->getFilename().substr(sound_test::audioPath("").size());
}

std::string trackName(const Jukebox& jukebox) {
  if (jukebox.getMusic() == nullptr) return "";
  return jukebox.getMusic()->getFilename().substr(sound_test::audioPath("").size());
}

// Owns the sample files' set-up and the one jukebox of a test. Tests that change files must do so
// before their first call of jukebox().
class JukeboxTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // Two seconds keep a sample sounding while the checks after its cue run. Tests that need to
    // see a voice end rewrite it at 0.1 seconds.
    for (const std::string& name : everySampleName()) writeSample(name, 2.0);
    // Short tracks, so that the rotation test can wait for several of them to end.
    sound_test::writeTone("city_happy.ogg", 0.3, 330);
    sound_test::writeTone("coffee_break.ogg", 0.3, 550);
  }
  void TearDown() override {
    // The jukebox must go before the base fixture is torn down, because the sounds and music it
    // holds were set up on top of that fixture.
    _jukebox.reset();
    SoundTest::TearDown();
  }
  static void writeSample(const std::string& name, double seconds) { sound_test::writeTone(name, seconds); }
  static void removeSample(const std::string& name) { std::filesystem::remove(sound_test::audioPath(name)); }
  // Builds the jukebox on first use. In tests that call srand first, this happens between the seed
  // and the cue, so construction must not draw from rand or the cue would no longer get the
  // percent the seed was chosen for.
  Jukebox& jukebox() {
    if (!_jukebox) _jukebox = std::make_unique<Jukebox>();
    return *_jukebox;
  }
  // Lets every sample end and the play queue notice it.
  void waitForSilence() {
    // With -1, Mix_Playing counts the busy channels, so zero means all have ended. A timeout is
    // recorded as a failure, but the steps below still run.
    EXPECT_TRUE(waitFor([] { return Mix_Playing(-1) == 0; }));
    SndSoundEffect::refresh();
    // The jukebox lets go of a finished voice in update; without this call the next cue could
    // still be held back by it.
    jukebox().update(false);
  }
  // Null until the first call of jukebox().
  std::unique_ptr<Jukebox> _jukebox;
};

TEST_F(JukeboxTest, MusicRotatesCityCoffeeCity) {
  jukebox().playMusic();
  EXPECT_EQ(trackName(jukebox()), "city_happy.ogg");
  EXPECT_EQ(jukebox().getTrack(), 1);
  // The object itself is compared, since a restarted city_happy.ogg would have the same name.
  const SndMusic* first = jukebox().getMusic();
  jukebox().playMusic();
  EXPECT_EQ(jukebox().getMusic(), first) << "playMusic replaced the current track";

  for (const char* expected : {"coffee_break.ogg", "city_happy.ogg", "coffee_break.ogg"}) {
    const std::string previous = trackName(jukebox());
    // Each poll calls update because that is where the next track is started. An update that
    // dropped the old track without starting another would also end this wait, with an empty name,
    // and the comparison below would then fail.
    ASSERT_TRUE(waitFor([&] {
      jukebox().update(false);
      return trackName(jukebox()) != previous;
    })) << "no track followed "
        << previous;
    EXPECT_EQ(trackName(jukebox()), expected);
    EXPECT_EQ(jukebox().getTrack(), std::string(expected) == "city_happy.ogg" ? 1 : 2);
    EXPECT_TRUE(jukebox().getMusic()->isPlaying());
    // A looping track would never end, and the rotation would stop at it.
    EXPECT_FALSE(jukebox().getMusic()->getLooping());
  }
}

TEST_F(JukeboxTest, NoNewTrackStartsWhileTheGameIsOver) {
  jukebox().playMusic();
  // The fade is still running at the update that follows, which must keep the track even though
  // the game is over.
  jukebox().stopMusic(200);
  jukebox().update(true);
  EXPECT_EQ(trackName(jukebox()), "city_happy.ogg") << "a fading track was dropped";
  ASSERT_TRUE(waitFor([&] {
    jukebox().update(true);
    return jukebox().getMusic() == nullptr;
  }));
  // Gives a late start time to show itself: the update after the pause must still leave the
  // jukebox without music.
  SDL_Delay(50);
  jukebox().update(true);
  EXPECT_EQ(jukebox().getMusic(), nullptr);
  EXPECT_FALSE(Mix_PlayingMusic());

  jukebox().playMusic();
  // The track before was also city_happy.ogg, so a rotation that simply carried on would give
  // coffee_break.ogg here.
  EXPECT_EQ(trackName(jukebox()), "city_happy.ogg") << "a new game starts the rotation afresh";
}

TEST_F(JukeboxTest, MusicSwitchedOffSilencesTheTrackAtTheNextUpdate) {
  jukebox().playMusic();
  // The switch is static on SndMusic, not a setting of this jukebox. Once it is on again, a single
  // update has to bring music back without another playMusic.
  SndMusic::setMusicOn(false);
  jukebox().update(false);
  EXPECT_FALSE(Mix_PlayingMusic());
  SndMusic::setMusicOn(true);
  jukebox().update(false);
  EXPECT_NE(jukebox().getMusic(), nullptr);
  EXPECT_TRUE(jukebox().getMusic()->isPlaying());
}

// A voice is talking when a cue arrives: which cues wait and which cut in.
struct CueCase {
  const char* cue_name;
  // Starts the voice that is already talking when the cue arrives.
  std::function<void(Jukebox&)> talker;
  // Checked before the cue runs, so a case cannot pass merely because nobody was talking.
  std::string talker_voice;
  std::function<void(Jukebox&)> cue;
  // When false, talker_voice is added to the sounds expected after the cue; when true, it must
  // have stopped.
  bool interrupts;
  Names also_sounding;  // what the cue itself makes heard
  // Empty when the jukebox should follow no voice after the cue.
  std::string voiceover_after;
};

// Readable (and stable) case names in test listings.
void PrintTo(const CueCase& c, std::ostream* out) {
  *out << c.cue_name << " while " << c.talker_voice << " talks";
}

class JukeboxCueTest : public JukeboxTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(JukeboxCueTest, TalkingVoiceIsInterruptedOnlyByTheInterruptingCues) {
  const CueCase& c = GetParam();
  c.talker(jukebox());
  ASSERT_TRUE(sounding(c.talker_voice));
  ASSERT_EQ(voiceoverName(jukebox()), c.talker_voice);
  // Chances are met, so only the talking voice holds the cues back.
  srand(sound_test::seedWhereFirstPercent([](int percent) { return percent <= 4; }));
  // Has to come straight after the seeding, since a draw in between would use up the chosen
  // percent. The talker runs before the seeding for the same reason.
  c.cue(jukebox());

  // For "gift box" this starts as giftbox.ogg and gains the talker's onemoreoutfit.ogg, so two
  // names are expected. For "level up" the talker is cut off and levelup.ogg stands alone. The
  // comparison is exact, so an extra sound fails as well as a missing one.
  Names expected = c.also_sounding;
  if (!c.interrupts) expected.insert(c.talker_voice);
  EXPECT_EQ(soundingNow(), expected);
  EXPECT_EQ(voiceoverName(jukebox()), c.voiceover_after);
}

// The talker in all cases but the last, where level up talks and this is the cue that cuts in.
const auto ONE_OUTFIT = [](Jukebox& j) { j.playOneOutfitVoice(); };
const std::string ONE_OUTFIT_VOICE = "Voices/onemoreoutfit.ogg";

// The power-up cues keep their sound and lose only their voice while somebody talks; scissors,
// which would otherwise speak, goes back to its snipping sound. Game over cuts in but is not
// followed, hence its empty voiceover.
INSTANTIATE_TEST_SUITE_P(Cues, JukeboxCueTest,
                         ::testing::Values(CueCase{"good outfit",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playGoodOutfitVoice(); },
                                                   false,
                                                   {},
                                                   ONE_OUTFIT_VOICE},
                                           CueCase{"bad outfit",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playBadOutfitVoice(); },
                                                   false,
                                                   {},
                                                   ONE_OUTFIT_VOICE},
                                           CueCase{"bonus",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playBonusVoice(); },
                                                   false,
                                                   {},
                                                   ONE_OUTFIT_VOICE},
                                           CueCase{"gift box",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playGiftBoxVoice(); },
                                                   false,
                                                   {"giftbox.ogg"},
                                                   ONE_OUTFIT_VOICE},
                                           CueCase{"credit card",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playCreditCardVoice(); },
                                                   false,
                                                   {"creditcardmachine.ogg"},
                                                   ONE_OUTFIT_VOICE},
                                           CueCase{"bleach",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playBleachVoice(); },
                                                   false,
                                                   {"bucket1.ogg"},
                                                   ONE_OUTFIT_VOICE},
                                           CueCase{"scissors",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playScissorsVoice(); },
                                                   false,
                                                   {"scissors.ogg"},
                                                   ONE_OUTFIT_VOICE},
                                           // Impatience talks over the voice and is followed instead.
                                           CueCase{"impatience",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playImpatientVoice(); },
                                                   false,
                                                   {"Voices/areyoustillthere.ogg"},
                                                   "Voices/areyoustillthere.ogg"},
                                           CueCase{"level up",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playLevelUpVoice(); },
                                                   true,
                                                   {"Voices/levelup.ogg"},
                                                   "Voices/levelup.ogg"},
                                           CueCase{"game over",
                                                   ONE_OUTFIT,
                                                   ONE_OUTFIT_VOICE,
                                                   [](Jukebox& j) { j.playGameOverVoice(); },
                                                   true,
                                                   {"Voices/awwareyousureyoudontwanttoplayagain.ogg"},
                                                   ""},
                                           CueCase{"one more outfit",
                                                   [](Jukebox& j) { j.playLevelUpVoice(); },
                                                   "Voices/levelup.ogg",
                                                   ONE_OUTFIT,
                                                   true,
                                                   {ONE_OUTFIT_VOICE},
                                                   ONE_OUTFIT_VOICE}),
                         [](const ::testing::TestParamInfo<CueCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ within the suite. "gift box" becomes
                           // "gift_box".
                           std::string name = info.param.cue_name;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

TEST_F(JukeboxTest, BadMoveCutsInWithALineOfItsGroup) {
  jukebox().playOneOutfitVoice();
  jukebox().playBadMoveVoice();
  const Names playing = soundingNow();
  // One sound in all shows that the outfit voice was cut off. It must be an ASSERT, because the
  // lines below dereference the first element of the set.
  ASSERT_EQ(playing.size(), 1u);
  // The line is drawn at random, so only its membership in the group can be checked.
  EXPECT_EQ(namesOf(BAD_MOVE_VOICES).count(*playing.begin()), 1u) << *playing.begin();
  EXPECT_EQ(voiceoverName(jukebox()), *playing.begin());
}

TEST_F(JukeboxTest, ImpatienceLinesPlayInTurnAndStartAgainAfterTheFourth) {
  // Comes before the first jukebox() call, so the jukebox meets the short files.
  for (const char* name : IMPATIENT_VOICES) writeSample(name, 0.1);
  // Six calls cover indexes 0, 1, 2, 3, 0, 1, so the wrap after the fourth line is seen and so is
  // the order after it.
  for (int call = 0; call < 6; ++call) {
    jukebox().playImpatientVoice();
    const std::string expected = IMPATIENT_VOICES[call % 4];
    EXPECT_EQ(soundingNow(), Names{expected}) << "call " << call;
    EXPECT_EQ(voiceoverName(jukebox()), expected) << "call " << call;
    // Impatience does not stop a voice that is already talking, so the previous line must have
    // ended or the next check would find two names.
    waitForSilence();
  }
}

TEST_F(JukeboxTest, GroupVoicesSpeakOnlyWithEveryChanceMet) {
  const struct {
    const char* cue_name;
    void (Jukebox::*cue)();
    int chance;  // percent; 100 always speaks
    Names group;
  } cases[] = {
      {"good outfit", &Jukebox::playGoodOutfitVoice, 100, namesOf(GOOD_OUTFIT_VOICES)},
      {"bad outfit", &Jukebox::playBadOutfitVoice, 100, namesOf(BAD_OUTFIT_VOICES)},
      {"bonus", &Jukebox::playBonusVoice, 50, namesOf(BONUS_VOICES)},
  };
  for (const auto& c : cases) {
    for (bool met : {true, false}) {
      // A chance of 100 has no unmet side, so there is no seed to look for.
      if (!met && c.chance == 100) continue;
      // For the bonus cue, met asks for a first percent from 0 to 49 and unmet for 50 or more.
      // With a chance of 100, each percent below 100 will do.
      srand(sound_test::seedWhereFirstPercent([&](int percent) { return (percent < c.chance) == met; }));
      (jukebox().*c.cue)();
      const Names playing = soundingNow();
      if (met) {
        ASSERT_EQ(playing.size(), 1u) << c.cue_name;
        EXPECT_EQ(c.group.count(*playing.begin()), 1u) << c.cue_name;
        EXPECT_EQ(voiceoverName(jukebox()), *playing.begin()) << c.cue_name;
      } else {
        EXPECT_TRUE(playing.empty()) << c.cue_name;
      }
      // Clears the stage for the next round: the halt ends the voice, and refresh and update let
      // the jukebox forget it. A voice still followed would silence the next group cue and look
      // like an unmet chance.
      Mix_HaltChannel(-1);
      SndSoundEffect::refresh();
      jukebox().update(false);
    }
  }
}

// The expected sets are exact. The credit card, bleach and gift box rows gain a voice on top of
// their sound, while the scissors row with the chance met must not contain scissors.ogg at all.
TEST_F(JukeboxTest, PowerUpCuesSpeakOneTimeInTwentyAndScissorsSpeakInsteadOfSnipping) {
  const struct {
    const char* cue_name;
    void (Jukebox::*cue)();
    bool chance_met;
    Names heard;
  } cases[] = {
      {"credit card",
       &Jukebox::playCreditCardVoice,
       true,
       {"creditcardmachine.ogg", "Voices/usetheplatinum.ogg"}},
      {"credit card", &Jukebox::playCreditCardVoice, false, {"creditcardmachine.ogg"}},
      {"bleach", &Jukebox::playBleachVoice, true, {"bucket1.ogg", "Voices/ewthatdeservestobewhite.ogg"}},
      {"bleach", &Jukebox::playBleachVoice, false, {"bucket1.ogg"}},
      {"scissors", &Jukebox::playScissorsVoice, true, {"Voices/snipsnip.ogg"}},
      {"scissors", &Jukebox::playScissorsVoice, false, {"scissors.ogg"}},
      {"gift box", &Jukebox::playGiftBoxVoice, true, {"giftbox.ogg", "Voices/cachingcaching.ogg"}},
  };
  for (const auto& c : cases) {
    // Percents 0 to 4 are five in a hundred, which is the one in twenty; the rows without the
    // chance need a first percent of 5 or more.
    srand(sound_test::seedWhereFirstPercent([&](int percent) { return (percent <= 4) == c.chance_met; }));
    (jukebox().*c.cue)();
    EXPECT_EQ(soundingNow(), c.heard) << c.cue_name << (c.chance_met ? " with" : " without") << " the chance";
    // A voice left over from one row would keep the next row's voice from speaking even with its
    // chance met.
    Mix_HaltChannel(-1);
    SndSoundEffect::refresh();
    jukebox().update(false);
  }
}

TEST_F(JukeboxTest, WithVoicesOffCuesPlayTheirSoundsAndNoVoice) {
  jukebox().setVoicesOn(false);
  EXPECT_FALSE(jukebox().getVoicesOn());
  // With this seed the scissors cue would speak if voices were on, so hearing its snip below shows
  // the effect of the switch and not of an unlucky draw.
  srand(sound_test::seedWhereFirstPercent([](int percent) { return percent <= 4; }));
  jukebox().playScissorsVoice();
  jukebox().playCreditCardVoice();
  jukebox().playGiftBoxVoice();
  for (auto cue : {&Jukebox::playStartGameVoice, &Jukebox::playOneOutfitVoice, &Jukebox::playLevelUpVoice,
                   &Jukebox::playGoodOutfitVoice, &Jukebox::playBadOutfitVoice, &Jukebox::playBonusVoice,
                   &Jukebox::playBadMoveVoice, &Jukebox::playImpatientVoice, &Jukebox::playGameOverVoice}) {
    (jukebox().*cue)();
  }
  // The extra parentheses are needed because the preprocessor does not treat braces as grouping
  // and would split the macro's arguments at these commas.
  EXPECT_EQ(soundingNow(), (Names{"scissors.ogg", "creditcardmachine.ogg", "giftbox.ogg"}));
  EXPECT_EQ(jukebox().getVoiceover(), nullptr);
}

TEST_F(JukeboxTest, StartAndGameOverVoicesAreNotFollowed) {
  jukebox().playStartGameVoice();
  EXPECT_TRUE(sounding("Voices/readytogoshopping.ogg"));
  // The voice is heard yet not followed, which is why the good-outfit cue below is free to speak
  // over it.
  EXPECT_EQ(jukebox().getVoiceover(), nullptr);
  jukebox().playGoodOutfitVoice();
  EXPECT_EQ(soundingNow().size(), 2u) << "the start voice held back a good-outfit voice";
  // No update comes between this halt and the game-over cue, so the null voiceover at the end
  // cannot be the work of one.
  Mix_HaltChannel(-1);
  jukebox().playGameOverVoice();
  EXPECT_TRUE(sounding("Voices/awwareyousureyoudontwanttoplayagain.ogg"));
  EXPECT_EQ(jukebox().getVoiceover(), nullptr);
}

TEST_F(JukeboxTest, DropAndBonusCuesPlayTheirOwnFileOrNothing) {
  const struct {
    const char* cue_name;
    // A std::function instead of a member pointer, because playBonusSound takes an argument and
    // the other cues do not.
    std::function<void(Jukebox&)> cue;
    std::string heard;  // empty: nothing plays
  } cases[] = {
      {"hat", [](Jukebox& j) { j.playDropHatSound(); }, "hats.ogg"},
      {"shirt", [](Jukebox& j) { j.playDropShirtSound(); }, "pants-shirt2.ogg"},
      {"pants", [](Jukebox& j) { j.playDropPantsSound(); }, "pants-shirt1.ogg"},
      {"shoes", [](Jukebox& j) { j.playDropShoesSound(); }, "shoes.ogg"},
      {"purse", [](Jukebox& j) { j.playDropPurseSound(); }, "accessory.ogg"},
      {"shelf", [](Jukebox& j) { j.playDropShelfSound(); }, "shelf.ogg"},
      {"jacket", [](Jukebox& j) { j.playDropJacketSound(); }, ""},
      {"jewelry", [](Jukebox& j) { j.playDropJewelrySound(); }, ""},
      {"scarf", [](Jukebox& j) { j.playDropScarfSound(); }, ""},
      {"dress", [](Jukebox& j) { j.playDropDressSound(); }, ""},
      {"ball gown", [](Jukebox& j) { j.playDropBallGownSound(); }, ""},
      {"special hat", [](Jukebox& j) { j.playSpecialHatVoice(); }, ""},
      {"special dress", [](Jukebox& j) { j.playSpecialDressVoice(); }, ""},
      {"special pet", [](Jukebox& j) { j.playSpecialPetVoice(); }, ""},
      {"jewelry voice", [](Jukebox& j) { j.playJewelryVoice(); }, ""},
      {"bonus x1", [](Jukebox& j) { j.playBonusSound(1); }, ""},
      {"bonus x2", [](Jukebox& j) { j.playBonusSound(2); }, "magicmallet_e.ogg"},
      {"bonus x6", [](Jukebox& j) { j.playBonusSound(6); }, "magicmallet_aflat.ogg"},
      {"bonus x10", [](Jukebox& j) { j.playBonusSound(10); }, "magicmallet_c.ogg"},
      {"bonus x11", [](Jukebox& j) { j.playBonusSound(11); }, ""},
  };
  // The chance is met for the first draw, so a cue here that wrongly had a rare voice would be
  // more likely to reveal it.
  srand(sound_test::seedWhereFirstPercent([](int percent) { return percent <= 4; }));
  for (const auto& c : cases) {
    c.cue(jukebox());
    EXPECT_EQ(soundingNow(), c.heard.empty() ? Names{} : Names{c.heard}) << c.cue_name;
    EXPECT_EQ(jukebox().getVoiceover(), nullptr) << c.cue_name;
    Mix_HaltChannel(-1);
    // No update is needed, since the check above has shown that no voice is being followed.
    SndSoundEffect::refresh();
  }
}

TEST_F(JukeboxTest, VoiceVolumeChangesVoicesOnly) {
  // Set before the cues, so the voices start at this volume. The start voice is not followed,
  // which lets the impatience line begin beside it.
  jukebox().setVoiceVolume(30);
  jukebox().playStartGameVoice();
  jukebox().playImpatientVoice();
  jukebox().playDropHatSound();
  jukebox().playBonusSound(2);
  jukebox().playGiftBoxVoice();  // its voice waits for the impatience line
  std::map<std::string, int> volumes;
  for (int channel = 0; channel < sound_test::CHANNELS; ++channel) {
    // Mix_GetChunk can still return the last chunk of a channel that has ended, so idle channels
    // are skipped.
    if (!Mix_Playing(channel)) continue;
    for (const std::string& name : everySampleName()) {
      // Matches a channel to its file by the chunk's address. A volume of -1 makes Mix_Volume
      // report the current value without changing it.
      if (sound_test::chunkOf(name) == Mix_GetChunk(channel)) volumes[name] = Mix_Volume(channel, -1);
    }
  }
  // 128 is the mixer's full volume. Comparing whole maps also catches an unexpected extra sound,
  // such as a gift box voice that did not wait.
  const std::map<std::string, int> expected = {{"Voices/readytogoshopping.ogg", 30},
                                               {"Voices/areyoustillthere.ogg", 30},
                                               {"hats.ogg", 128},
                                               {"magicmallet_e.ogg", 128},
                                               {"giftbox.ogg", 128}};
  EXPECT_EQ(volumes, expected);
}

TEST_F(JukeboxTest, MissingFilesShortenTheirGroups) {
  // Two good-outfit lines left: keys 0 and 1 must reach both.
  removeSample("Voices/cool.ogg");
  // A single bad-move line never speaks.
  for (const char* name :
       {"Voices/eww2.ogg", "Voices/likeeww.ogg", "Voices/nicetry.ogg", "Voices/yeacht.ogg"}) {
    removeSample(name);
  }
  // Without the third note, the notes after it move down a key.
  removeSample("magicmallet_gflat.ogg");

  // Voices/eww.ogg is still on disk, so the silence comes from the group's size and not from a
  // lack of files.
  jukebox().playBadMoveVoice();
  EXPECT_TRUE(soundingNow().empty());

  Names heard;
  // The draws are not seeded, so the loop repeats until both lines were heard. If both are equally
  // likely, 40 calls miss one of them about once in 550 billion runs.
  for (int call = 0; call < 40 && heard.size() < 2; ++call) {
    jukebox().playGoodOutfitVoice();
    const Names playing = soundingNow();
    ASSERT_EQ(playing.size(), 1u);
    heard.insert(*playing.begin());
    // Without this reset the followed voice would hold back the next call, and the ASSERT above
    // would fail on an empty set.
    Mix_HaltChannel(-1);
    SndSoundEffect::refresh();
    jukebox().update(false);
  }
  EXPECT_EQ(heard, (Names{"Voices/ohyeah.ogg", "Voices/thatoutfitlikesomatches1.ogg"}));

  // The notes left are e, f, g, aflat and so on, so a bonus of 4 takes index 2, now
  // magicmallet_g.ogg.
  jukebox().playBonusSound(4);
  EXPECT_EQ(soundingNow(), Names{"magicmallet_g.ogg"});
  // Eight notes cover bonuses 2 to 9, so 10 adds nothing. The note heard afterwards is the one
  // from the previous call, which was not halted.
  jukebox().playBonusSound(10);
  EXPECT_EQ(soundingNow(), (Names{"magicmallet_g.ogg"})) << "the last key is 9 now";
}

TEST_F(JukeboxTest, GroupDrawWithEveryLineTalkingEndsWithoutSpeaking) {
  // Without impatience lines that cue only forgets the voice, leaving it talking.
  for (const char* name : IMPATIENT_VOICES) removeSample(name);
  // Leaves two lines in each group: ohyeah and thatoutfitlikesomatches1 for good outfits, eww and
  // yeacht for bad moves.
  for (const char* name :
       {"Voices/cool.ogg", "Voices/eww2.ogg", "Voices/likeeww.ogg", "Voices/nicetry.ogg"}) {
    removeSample(name);
  }
  for (auto cue : {&Jukebox::playGoodOutfitVoice, &Jukebox::playBadMoveVoice}) {
    // The first two rounds set both lines talking. The third finds none free, and its draw has to
    // give up instead of searching forever.
    for (int round = 0; round < 3; ++round) {
      (jukebox().*cue)();
      // Makes the jukebox forget the voice just started, so the next good-outfit cue is not held
      // back and the next bad-move cue does not cut it off.
      jukebox().playImpatientVoice();
    }
    EXPECT_EQ(soundingNow().size(), 2u) << "both lines of the group talk";
    EXPECT_EQ(jukebox().getVoiceover(), nullptr);
    Mix_HaltChannel(-1);
    SndSoundEffect::refresh();
  }
}

TEST_F(JukeboxTest, FinishedVoiceIsForgottenAtTheNextUpdate) {
  writeSample("Voices/onemoreoutfit.ogg", 0.1);
  jukebox().playOneOutfitVoice();
  ASSERT_EQ(voiceoverName(jukebox()), "Voices/onemoreoutfit.ogg");
  waitForSilence();
  EXPECT_EQ(jukebox().getVoiceover(), nullptr);
  // A good-outfit cue speaks each time unless a voice holds it back, so silence here could not be
  // put down to chance.
  jukebox().playGoodOutfitVoice();
  EXPECT_EQ(soundingNow().size(), 1u) << "a finished voice still held back the next one";
}

TEST_F(JukeboxTest, PausingTheVoiceoverPausesOnlyIt) {
  jukebox().playOneOutfitVoice();
  jukebox().playDropHatSound();
  jukebox().pauseVoiceover();
  int paused = 0;
  // Channels are counted one by one: a total of 1 means the hat sound on its own channel kept
  // playing.
  for (int channel = 0; channel < sound_test::CHANNELS; ++channel) paused += Mix_Paused(channel) ? 1 : 0;
  EXPECT_EQ(paused, 1);
  jukebox().resumeVoiceover();
  // With -1, Mix_Paused gives the number of paused channels.
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(JukeboxTest, WithoutAnyFileEveryCueIsSilent) {
  std::filesystem::remove_all(sound_test::audioPath(""));
  // Puts back the empty folders, so it is the files that are missing and not the place to look for
  // them.
  std::filesystem::create_directories(sound_test::audioPath("Voices"));
  srand(1);
  jukebox().playMusic();
  jukebox().update(false);
  // The pause and resume calls belong here too: they must cope with having no voice and no music
  // to act on.
  for (auto cue : {&Jukebox::playStartGameVoice,
                   &Jukebox::playOneOutfitVoice,
                   &Jukebox::playLevelUpVoice,
                   &Jukebox::playGameOverVoice,
                   &Jukebox::playGiftBoxVoice,
                   &Jukebox::playCreditCardVoice,
                   &Jukebox::playBleachVoice,
                   &Jukebox::playScissorsVoice,
                   &Jukebox::playSpecialHatVoice,
                   &Jukebox::playSpecialDressVoice,
                   &Jukebox::playSpecialPetVoice,
                   &Jukebox::playJewelryVoice,
                   &Jukebox::playBonusVoice,
                   &Jukebox::playGoodOutfitVoice,
                   &Jukebox::playBadOutfitVoice,
                   &Jukebox::playBadMoveVoice,
                   &Jukebox::playImpatientVoice,
                   &Jukebox::playDropHatSound,
                   &Jukebox::playDropShirtSound,
                   &Jukebox::playDropPantsSound,
                   &Jukebox::playDropShoesSound,
                   &Jukebox::playDropPurseSound,
                   &Jukebox::playDropJacketSound,
                   &Jukebox::playDropJewelrySound,
                   &Jukebox::playDropScarfSound,
                   &Jukebox::playDropDressSound,
                   &Jukebox::playDropBallGownSound,
                   &Jukebox::playDropShelfSound,
                   &Jukebox::pauseVoiceover,
                   &Jukebox::resumeVoiceover,
                   &Jukebox::pauseMusic,
                   &Jukebox::resumeMusic}) {
    (jukebox().*cue)();
  }
  // Called apart from the list because its argument gives it a different member pointer type.
  jukebox().playBonusSound(5);
  jukebox().setVoiceVolume(10);
  jukebox().update(false);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(Mix_PlayingMusic());
  // Goes further than silence: with no file to load, there must be no catalog of sound effects
  // either.
  EXPECT_EQ(SndSoundEffect::getCatalog(), nullptr);
}

}  // namespace
