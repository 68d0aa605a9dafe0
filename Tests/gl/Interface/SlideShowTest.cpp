/*
 * Checks how a slide show moves through its pictures by arrow keys and by its own buttons, and
 * when it reports to the window. Calls go straight to the show in world coordinates, bypassing the
 * window's routing. The arrow buttons follow the current index at a refresh, so the helpers
 * refresh before a test looks at them. Turning a slide is silent, while escape sends slideshowDone
 * with the show's id.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "UiButton.h"
#include "UiSlideShow.h"
#include "UiTestSupport.h"

namespace {

using ui_test::RecordingWindow;
using ui_test::TestApplication;
using Events = std::vector<std::string>;

class SlideShow : public ::testing::Test {
 protected:
  // The caller owns the show and the window holds a plain pointer. The one refresh here brings the
  // arrows in line with the first slide, so tests may read them at once.
  std::unique_ptr<UiSlideShow> makeShow(const std::list<std::string>& slides) {
    auto show = std::make_unique<UiSlideShow>(_application, 9, slides, 0.0, 0.0, -10.0, 600.0, 500.0);
    _window.addChild(show.get());
    show->refresh(16);
    return show;
  }

  // Which arrows are shown and usable after the show has refreshed.
  static std::string arrows(UiSlideShow& show) {
    show.refresh(16);
    std::string state;
    // An arrow counts as present only when it is both visible and enabled; a '-' does not tell
    // which of the two is missing.
    state += show.getPreviousButton()->isVisible() && show.getPreviousButton()->isEnabled() ? "<" : "-";
    state += show.getNextButton()->isVisible() && show.getNextButton()->isEnabled() ? ">" : "-";
    return state;
  }

  TestApplication _application;
  RecordingWindow _window{_application};
};

TEST_F(SlideShow, ArrowsAreHiddenAtTheEndsAndTheArrowKeysStopThere) {
  auto show = makeShow({"slide_1.png", "slide_2.png", "slide_3.png"});
  ASSERT_EQ(show->getNumberOfSlides(), 3u);
  EXPECT_EQ(show->getCurrentSlideIndex(), 0u);
  EXPECT_EQ(arrows(*show), "->");
  show->extendedKeyPressed(STD_KEY_LEFT);
  EXPECT_EQ(show->getCurrentSlideIndex(), 0u);

  // The steps build on one another, so their order matters. From slide 0, right leads to 1 and 2
  // and then stays at 2 without wrapping round; up changes nothing, and left leads back to 1 and
  // 0.
  struct {
    std_extended_key_type key;
    unsigned int slide;
    const char* arrows;
  } const steps[] = {{STD_KEY_RIGHT, 1, "<>"}, {STD_KEY_RIGHT, 2, "<-"}, {STD_KEY_RIGHT, 2, "<-"},
                     {STD_KEY_UP, 2, "<-"},    {STD_KEY_LEFT, 1, "<>"},  {STD_KEY_LEFT, 0, "->"}};
  for (const auto& step : steps) {
    show->extendedKeyPressed(step.key);
    EXPECT_EQ(show->getCurrentSlideIndex(), step.slide) << step.key;
    EXPECT_EQ(arrows(*show), step.arrows) << step.key;
  }
  show->render();
}

TEST_F(SlideShow, TheButtonsTurnTheSlidesAndEscapeReportsTheShowDone) {
  auto show = makeShow({"slide_1.png", "slide_2.png"});
  // The buttons stand at fixed world positions below the picture.
  ui_test::pressAndRelease(*show, 303.0, -308.0);
  EXPECT_EQ(show->getCurrentSlideIndex(), 1u);
  EXPECT_EQ(arrows(*show), "<-");
  ui_test::pressAndRelease(*show, -303.0, -308.0);
  EXPECT_EQ(show->getCurrentSlideIndex(), 0u);
  // Turning slides sends nothing to the window.
  EXPECT_TRUE(_window.take().empty());
  ui_test::pressAndRelease(*show, 0.0, -308.0);
  show->keyPressed(27);
  // The escape button and key 27 each report once, with the show's id 9 and not the button's.
  EXPECT_EQ(_window.take(), (Events{"slideshowDone 9", "slideshowDone 9"}));

  show->mouseMoved(0.0, -300.0);
  EXPECT_TRUE(show->getEscapeButton()->isHighlighted());
  EXPECT_FALSE(show->getNextButton()->isHighlighted());
}

TEST_F(SlideShow, ASinglePictureShowsNoArrowsButEscapeStillWorks) {
  auto show = makeShow({"slide_1.png"});
  EXPECT_FALSE(show->getNextButton()->isVisible());
  EXPECT_FALSE(show->getPreviousButton()->isVisible());
  EXPECT_EQ(arrows(*show), "--");
  show->extendedKeyPressed(STD_KEY_RIGHT);
  EXPECT_EQ(show->getCurrentSlideIndex(), 0u);
  show->keyPressed(27);
  EXPECT_EQ(_window.take(), Events{"slideshowDone 9"});
}

// The index stays 0 although there is no slide 0, so it must not be used to fetch a picture
// without a look at the count; render() runs on this state too.
TEST_F(SlideShow, AShowWithoutPicturesHasNowhereToGo) {
  auto show = makeShow({});
  EXPECT_EQ(arrows(*show), "--");
  show->extendedKeyPressed(STD_KEY_RIGHT);
  show->extendedKeyPressed(STD_KEY_LEFT);
  EXPECT_EQ(show->getCurrentSlideIndex(), 0u);
  show->render();
}

TEST_F(SlideShow, ADisabledShowIgnoresEscapeTheMouseAndTheEscapeButton) {
  auto show = makeShow({"slide_1.png", "slide_2.png"});
  show->disable();
  show->keyPressed(27);
  // This call skips the button and its own enabled check, so the show has to refuse on its own
  // account.
  show->buttonClick(UiSlideShow::ESCAPE_BUTTON_ID);
  ui_test::pressAndRelease(*show, 0.0, -308.0);
  ui_test::pressAndRelease(*show, 303.0, -308.0);
  show->mouseMoved(0.0, -308.0);
  EXPECT_TRUE(_window.take().empty());
  EXPECT_EQ(show->getCurrentSlideIndex(), 0u);
  EXPECT_FALSE(show->getEscapeButton()->isHighlighted());
}

}  // namespace
