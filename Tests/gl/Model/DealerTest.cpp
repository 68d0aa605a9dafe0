/*
 * Checks which items a wardrobe puts in play for a level and how it deals them. A test starts a
 * level, which fills the item maps and the outfit target, then asks for an index that getItem
 * turns into an item. Where the outcome must be exact, scripted numbers take the place of the
 * random draws; elsewhere hundreds or thousands of deals are collected and judged together. The
 * fake board's fields steer what the dealer holds back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "Bleach.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "GiftBox.h"
#include "ModelTestSupport.h"
#include "Scissors.h"
#include "Wardrobe.h"

namespace {

using model_test::Colours;
using model_test::colours;

// The kind of a dealt item; -1 for a power-up or nothing.
int kindOf(Item* item) {
  // A null item stays null through the cast and gives -1 like a power-up, so tests that must tell
  // the two apart assert on the pointer first.
  Clothing* piece = dynamic_cast<Clothing*>(item);
  return piece != nullptr ? piece->getType() : -1;
}

// The whole list is compared, so a piece of colours 2, 9 and 16 does not count as white.
bool isWhiteOnly(Clothing* piece) { return piece->getColors() == colours({16}); }

// Draws that start with the given values and then run on a plain counter.
std::function<int()> drawsStartingWith(std::vector<int> first) {
  // std::function copies its target, and all copies must go on from the same place in the script,
  // so the queue and the counter are shared instead of being captured by value.
  auto queue = std::make_shared<std::deque<int>>(first.begin(), first.end());
  auto counter = std::make_shared<int>(0);
  return [queue, counter] {
    if (!queue->empty()) {
      int value = queue->front();
      queue->pop_front();
      return value;
    }
    // Once the script has run out the values are 13, 7932, 15851 and so on. They differ from call
    // to call, so a dealer that draws again until something suits it is not stuck on one number.
    return 7919 * (*counter)++ + 13;
  };
}

class Dealer : public ::testing::Test {
 protected:
  // Has to run before the first deal, because it is what puts items in play. It also writes the
  // level's target into outfits.
  void startLevel(int level, tr_skill_level_type skill) { wardrobe.selectItems(level, skill, outfits); }
  Item* deal() { return wardrobe.getItem(wardrobe.selectNextItem()); }
  Item* dealKind(tr_clothing_type kind) { return wardrobe.getItem(wardrobe.selectItem(kind)); }

  // The balance of the four main kinds carries over between games, so a test
  // that scripts the dealer's draws first brings it to a known point: with
  // every draw asking for a hat the dealer settles into hat, top, bottom,
  // shoes, and after the shoes the next deal is a free draw again.
  void balanceMainKinds() {
    int k = 0;
    // Multiples of 23 all leave remainder 0 when divided by 23, like the draw 0 that gives a hat
    // in the share table further down, while the number itself still changes from call to call.
    model_test::ScriptedRandom always_a_hat([&k] { return 23 * k++; });
    for (int i = 0; i < 60; ++i) deal();
    // The deal happens in the condition, so the loop stops right after shoes were dealt. The cycle
    // is four deals long, so eight are enough to reach them from any point in it, and the limit
    // ends the loop even if they never come.
    for (int i = 0; i < 8 && kindOf(deal()) != TR_SHOES; ++i) {
    }
  }

  // The board is declared before the wardrobe that is built on it, so it is constructed first and
  // destroyed last.
  model_test::FakeBoard board;
  Wardrobe wardrobe{board};
  int outfits = 0;
};

TEST_F(Dealer, LevelsBringColoursPowerupsAndOutfitTargets) {
  struct Case {
    int level;
    tr_skill_level_type skill;
    size_t colour_count;
    int outfits;
    std::set<std::string> powerups;
  } cases[] = {
      {1, TR_SKILL_EASY, 5, 10, {}},
      {2, TR_SKILL_EASY, 6, 10, {"bleach.png"}},
      {3, TR_SKILL_EASY, 7, 10, {"bleach.png", "scissors.png"}},
      {4, TR_SKILL_EASY, 8, 10, {"bleach.png", "scissors.png", "creditcard.png"}},
      {5, TR_SKILL_EASY, 10, 10, {"bleach.png", "scissors.png", "creditcard.png"}},
      {6, TR_SKILL_EASY, 11, 10, {"bleach.png", "scissors.png", "creditcard.png", "giftbox.png"}},
      {1, TR_SKILL_MEDIUM, 10, 10, {"bleach.png", "scissors.png", "creditcard.png"}},
      {1, TR_SKILL_HARD, 14, 10, {"bleach.png", "scissors.png", "creditcard.png", "giftbox.png"}},
      {3, TR_SKILL_HARD, 17, 10, {"bleach.png", "scissors.png", "creditcard.png", "giftbox.png"}},
      {4, TR_SKILL_HARD, 18, 10, {"bleach.png", "scissors.png", "creditcard.png", "giftbox.png"}},
      {5, TR_SKILL_HARD, 18, 11, {"bleach.png", "scissors.png", "creditcard.png", "giftbox.png"}},
      {20, TR_SKILL_EASY, 18, 18, {"bleach.png", "scissors.png", "creditcard.png", "giftbox.png"}},
  };
  for (const Case& c : cases) {
    // One wardrobe serves all rows, so items left over from the row before would show: easy 6 has
    // four power-ups in play and medium 1, the next row, only three.
    startLevel(c.level, c.skill);
    Colours in_play = Wardrobe::colorsForLevel(Wardrobe::effectiveLevel(c.level, c.skill));
    EXPECT_EQ(in_play.size(), c.colour_count) << "level " << c.level << " skill " << c.skill;
    EXPECT_EQ(outfits, c.outfits) << "level " << c.level << " skill " << c.skill;
    std::set<std::string> powerups;
    for (const auto& entry : wardrobe.getPowerupsInPlay()) powerups.insert(entry.second->getImageName());
    EXPECT_EQ(powerups, c.powerups) << "level " << c.level << " skill " << c.skill;

    // Every piece whose colours are all in play is numbered, in catalog order.
    size_t expected_in_play = powerups.size();
    for (Item* item : wardrobe.getItems()) {
      Clothing* piece = dynamic_cast<Clothing*>(item);
      if (piece == nullptr) continue;
      // One colour out of play keeps the whole piece out. At easy level 1 a piece of colours 2 and
      // 9 is not counted, since 9 is not among 2, 7, 14, 16 and 17.
      bool all_in_play = true;
      for (tr_color_type colour : piece->getColors()) {
        all_in_play = all_in_play && std::find(in_play.begin(), in_play.end(), colour) != in_play.end();
      }
      if (all_in_play) ++expected_in_play;
    }
    EXPECT_EQ(wardrobe.getItemsInPlay().size(), expected_in_play) << "level " << c.level;
  }
  EXPECT_EQ(Wardrobe::colorsForLevel(1), colours({2, 7, 14, 16, 17}));
  EXPECT_EQ(Wardrobe::colorsForLevel(5), colours({0, 2, 7, 5, 10, 12, 14, 15, 16, 17}));
}

TEST_F(Dealer, KindMapsSplitTheItemsInPlay) {
  startLevel(1, TR_SKILL_HARD);
  size_t total = 0;
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES, TR_DRESS, TR_PURSE}) {
    const std::map<int, Item*>& of_kind = wardrobe.getItemsOfKind(kind);
    int number = 0;
    for (const auto& entry : of_kind) {
      // The keys of each map must run 0, 1, 2 and so on without a gap.
      EXPECT_EQ(entry.first, number++);
      // The purse map may hold other kinds too, so only its numbering is checked. The sum below
      // still requires every item in play to be in one of these maps or among the power-ups.
      if (kind != TR_PURSE) {
        EXPECT_EQ(kindOf(entry.second), kind);
      }
    }
    total += of_kind.size();
  }
  EXPECT_TRUE(wardrobe.getItemsOfKind(TR_DRESS).empty());
  EXPECT_EQ(total + wardrobe.getPowerupsInPlay().size(), wardrobe.getItemsInPlay().size());
}

TEST_F(Dealer, PowerupsAreDealtOnlyFromTheirLevels) {
  struct Case {
    int level;
    std::set<std::string> allowed;
  } cases[] = {{1, {}}, {3, {"bleach.png", "scissors.png"}}};
  for (const Case& c : cases) {
    startLevel(c.level, TR_SKILL_EASY);
    std::set<std::string> dealt;
    for (int i = 0; i < 3000; ++i) {
      Item* item = deal();
      ASSERT_NE(item, nullptr);
      if (item->isPowerup()) dealt.insert(item->getImageName());
    }
    // Equality works both ways: nothing else may turn up, and at level 3 both power-ups must
    // really appear within the 3000 deals.
    EXPECT_EQ(dealt, c.allowed) << "level " << c.level;
  }
}

TEST_F(Dealer, MainKindsCatchUpWhateverTheDraw) {
  startLevel(1, TR_SKILL_EASY);
  int k = 0;
  model_test::ScriptedRandom always_a_hat([&k] { return 23 * k++; });
  for (int i = 0; i < 60; ++i) deal();
  std::vector<int> kinds;
  for (int i = 0; i < 12; ++i) kinds.push_back(kindOf(deal()));
  // Once three hats ahead, the top, the bottom and the shoes are dealt
  // although every draw asks for yet another hat.
  size_t first_hat = 0;
  while (first_hat < 4 && kinds[first_hat] != TR_HAT) ++first_hat;
  // The cycle has four steps, so a hat must be among the first four kinds. With the first hat at
  // index 3 at the latest, at least nine kinds are left to compare.
  ASSERT_LT(first_hat, 4u);
  const int cycle[] = {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES};
  for (size_t i = first_hat; i < kinds.size(); ++i) EXPECT_EQ(kinds[i], cycle[(i - first_hat) % 4]) << i;
}

TEST_F(Dealer, DrawSharesFallBackWhenAKindIsNotInPlay) {
  startLevel(1, TR_SKILL_EASY);
  balanceMainKinds();
  // The first draw chooses the kind and later values feed whatever is drawn next. In the row {22,
  // 4}, 22 asks for a power-up, none is in play, and 4 is then taken as a new choice that gives a
  // hat.
  struct Case {
    const char* what;
    std::vector<int> draws;
    int kind;
  } cases[] = {
      {"hat", {0}, TR_HAT},
      {"top", {5, 9}, TR_TOP},
      {"bottom", {14, 19}, TR_BOTTOM},
      {"no dress in play: the draw is made again", {10, 20, 19}, TR_SHOES},
      {"no power-up in play: the draw is made again", {22, 4}, TR_HAT},
      {"kind 5 falls to the second purse", {20, 0}, TR_PURSE_2},
      {"pets fall to the first purse", {21, 1}, TR_PURSE},
      {"jewelry falls to the first purse", {20, 2}, TR_PURSE},
      {"the second purse", {20, 3}, TR_PURSE_2},
      {"jackets fall to the second purse", {20, 4}, TR_PURSE_2},
      {"scarves fall to the second purse", {20, 5}, TR_PURSE_2},
      {"the first purse", {21, 6}, TR_PURSE},
  };
  for (const Case& c : cases) {
    // Accessories leave the balance alone; each main kind is followed by the
    // balance being restored.
    model_test::ScriptedRandom scripted(drawsStartingWith(c.draws));
    EXPECT_EQ(kindOf(deal()), c.kind) << c.what;
    if (c.kind <= TR_SHOES) balanceMainKinds();
  }
}

TEST_F(Dealer, APowerupIsTakenByTheDraw) {
  startLevel(1, TR_SKILL_HARD);
  // Balancing once is enough, because dealing a power-up must leave the balance of the main kinds
  // as it was.
  balanceMainKinds();
  const char* expected[] = {"bleach.png", "scissors.png", "creditcard.png", "giftbox.png"};
  for (int which = 0; which < 4; ++which) {
    // 22 asks for a power-up and the second value picks it. The values 4 to 7 lie beyond the four
    // on offer and have to wrap round, so 4 gives the bleach and 7 the gift box.
    model_test::ScriptedRandom scripted(drawsStartingWith({22, which + 4}));
    Item* item = deal();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getImageName(), expected[which]);
    EXPECT_EQ(item, wardrobe.getItem(wardrobe.getIndexOfItem(item)));
  }
}

TEST_F(Dealer, NeverDealsTheWhitePiecesThatOnlyBleachMakes) {
  startLevel(4, TR_SKILL_HARD);
  std::set<std::string> white_lines_dealt;
  std::set<int> kinds_dealt;
  for (int i = 0; i < 4000; ++i) {
    // Half of the deals are free, a quarter ask for a hat and a quarter for a top, so hats and
    // tops come up more often than free deals alone would bring them.
    Item* item = i % 2 == 0 ? deal() : dealKind(i % 4 == 1 ? TR_HAT : TR_TOP);
    ASSERT_NE(item, nullptr);
    kinds_dealt.insert(kindOf(item));
    Clothing* piece = dynamic_cast<Clothing*>(item);
    if (piece != nullptr && isWhiteOnly(piece)) white_lines_dealt.insert(piece->getName());
  }
  EXPECT_EQ(white_lines_dealt.count("summerhats"), 0u);
  EXPECT_EQ(white_lines_dealt.count("croptops"), 0u);
  EXPECT_EQ(white_lines_dealt.count("baseball_caps"), 1u) << "other white pieces are dealt";
  EXPECT_EQ(kinds_dealt.count(TR_DRESS), 0u);
  EXPECT_EQ(kinds_dealt, (std::set<int>{-1, TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES, TR_PURSE, TR_PURSE_2}));
}

TEST_F(Dealer, AvoidsRepeatsAndLongColourRunsWhileTheBoardAllows) {
  startLevel(1, TR_SKILL_EASY);  // every hat in play has one colour
  std::vector<Item*> dealt;
  for (int i = 0; i < 600; ++i) dealt.push_back(dealKind(TR_HAT));
  for (size_t i = 1; i < dealt.size(); ++i) {
    ASSERT_EQ(kindOf(dealt[i]), TR_HAT);
    EXPECT_NE(dealt[i], dealt[i - 1]) << "deal " << i;
  }
  // Three of one colour in a row are allowed; only the fourth breaks the rule, so the check starts
  // at index 3.
  for (size_t i = 3; i < dealt.size(); ++i) {
    auto colour = [&](size_t j) { return static_cast<Clothing*>(dealt[j])->getColors().front(); };
    EXPECT_FALSE(colour(i) == colour(i - 1) && colour(i) == colour(i - 2) && colour(i) == colour(i - 3))
        << "four of colour " << colour(i) << " in a row at " << i;
  }
}

TEST_F(Dealer, ACrowdedBoardStillGetsItsItemsAfterTwentyTries) {
  startLevel(1, TR_SKILL_EASY);
  board.similar_shelved = true;
  board.usable = false;
  for (tr_clothing_type kind : {TR_HAT, TR_SHOES, TR_PURSE, TR_PURSE_2}) {
    EXPECT_EQ(kindOf(dealKind(kind)), kind);
  }

  // With every hat but one on a shelf, that one is dealt again and again.
  board = model_test::FakeBoard();
  const std::map<int, Item*>& hats = wardrobe.getItemsOfKind(TR_HAT);
  for (const auto& entry : hats) board.shelved.insert(entry.second);
  Item* left = hats.at(3);
  board.shelved.erase(left);
  // The rule against dealing the same item twice running has to give way when nothing else of the
  // kind is free.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dealKind(TR_HAT), left);
}

TEST_F(Dealer, AKindWithNothingToDealGivesAnotherMainKind) {
  startLevel(1, TR_SKILL_EASY);
  for (const auto& entry : wardrobe.getItemsOfKind(TR_HAT)) board.shelved.insert(entry.second);
  struct Case {
    const char* what;
    tr_clothing_type kind;
  } cases[] = {{"every hat on a shelf", TR_HAT}, {"no dress in play", TR_DRESS}, {"no pet in play", TR_PET}};
  for (const Case& c : cases) {
    // The log only grows, so the search starts at its present end; otherwise the message of an
    // earlier row would satisfy a later one.
    size_t logged = model_test::logText().size();
    int kind = kindOf(dealKind(c.kind));
    EXPECT_TRUE(kind == TR_TOP || kind == TR_BOTTOM || kind == TR_SHOES) << c.what << ": " << kind;
    EXPECT_NE(model_test::logText().find("can be dealt; dealing another kind", logged), std::string::npos)
        << c.what;
  }
}

TEST(DealerWithoutSheets, GivesUpInsteadOfLoopingForEver) {
  // Set up before the wardrobe, so that it finds no sheets. The fixture is not used because it
  // would build its wardrobe first.
  model_test::ResourcePathScope scope(model_test::emptyResourceFolder());
  model_test::FakeBoard board;
  Wardrobe wardrobe(board);
  int outfits = 0;
  wardrobe.selectItems(1, TR_SKILL_HARD, outfits);
  EXPECT_TRUE(wardrobe.getItemsInPlay().empty());
  EXPECT_EQ(wardrobe.getItem(wardrobe.selectNextItem()), nullptr);
  EXPECT_EQ(wardrobe.findMatch(TR_HAT, Colours()), nullptr);
}

TEST_F(Dealer, FindsAOneColourPieceThatMatches) {
  startLevel(4, TR_SKILL_HARD);
  for (int i = 0; i < 50; ++i) {
    // findMatch hands over a new object that the caller must delete, unlike getItem, whose result
    // stays with the wardrobe.
    std::unique_ptr<Clothing> shoes(wardrobe.findMatch(TR_SHOES, colours({2, 9})));
    ASSERT_NE(shoes, nullptr);
    EXPECT_EQ(shoes->getType(), TR_SHOES);
    ASSERT_EQ(shoes->getColorCount(), 1);
    EXPECT_TRUE(shoes->hasColor(TR_COLOR_2) || shoes->hasColor(TR_COLOR_9));
    Item* catalog_item = Wardrobe::retrieveItem(shoes->getImageName(), shoes->getIndex());
    EXPECT_NE(shoes.get(), catalog_item) << "a new object";
  }
  std::set<int> hat_colours;
  for (int i = 0; i < 200; ++i) {
    std::unique_ptr<Clothing> hat(wardrobe.findMatch(TR_HAT, Colours()));
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->getColorCount(), 1);
    hat_colours.insert(hat->getColors().front());
  }
  EXPECT_GT(hat_colours.size(), 10u) << "any one-colour hat when the doll wears nothing";
  // Only two of some three hundred items in play are one-colour hats of colour 5.
  for (int i = 0; i < 20; ++i) {
    // With so few candidates, a search that gave up after a handful of random picks would often
    // return null here.
    std::unique_ptr<Clothing> rare(wardrobe.findMatch(TR_HAT, colours({5})));
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->getColors(), colours({5}));
  }
}

TEST_F(Dealer, FindsNothingWhenNoPieceMatches) {
  startLevel(1, TR_SKILL_EASY);
  EXPECT_EQ(wardrobe.findMatch(TR_HAT, colours({3})), nullptr) << "colour 3 is not in play";
  EXPECT_EQ(wardrobe.findMatch(TR_DRESS, Colours()), nullptr);
  // White can be asked for like another colour, and the answer is then a piece that is white
  // alone.
  std::unique_ptr<Clothing> white(wardrobe.findMatch(TR_BOTTOM, colours({16})));
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->getColors(), colours({16}));
}

}  // namespace
