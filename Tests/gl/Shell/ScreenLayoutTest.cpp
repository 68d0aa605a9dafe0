/*
 * Builds eight shell screens one at a time against the recording application and compares each
 * window and its child controls with a table of literal positions. A table entry holds a factory,
 * the expected window id and size, and the children in the order the window lists them; two
 * helpers compute the longer child lists. The single test walks the table, checks that the window
 * is centred on the 800 x 600 display, then steps through the expected and actual children side by
 * side.
 */
#include <functional>
#include <memory>
#include <vector>

#include "DownloadWindow.h"
#include "HighScoreWindow.h"
#include "MainMenuWindow.h"
#include "OptionWindow.h"
#include "ProfileWindow.h"
#include "ShellTestSupport.h"
#include "SkillLevelWindow.h"
#include "TitleWindow.h"
#include "TutorialWindow.h"

namespace {

// Where a control sits: sheet buttons are placed by their top-left corner,
// everything else by its centre.
enum placement_type { TOP_LEFT, CENTRE };

// The meaning of x and y depends on the placement, and y grows upwards. A centred {2, CENTRE, 400,
// 190, 256, 128} has its left edge at 400 - 128 = 272 and its top edge at 190 + 64 = 254.
struct placed_control_type {
  int id;
  placement_type placement;
  double x, y, width, height;
};

// The factory hands over a raw pointer that the caller must delete. The children are compared by
// position in the list, so their order here is part of what is tested.
struct screen_case_type {
  const char* what;
  std::function<UiWindow*(TrendoraApplication&)> create;
  int window_id;
  double width, height;
  std::vector<placed_control_type> children;
};

// The list follows the order of the window's children, not of the ids: the mark has the lowest id,
// 2, yet comes last.
std::vector<placed_control_type> profileRows() {
  std::vector<placed_control_type> rows = {{3, TOP_LEFT, 362, 125, 76, 33},
                                           {4, TOP_LEFT, 508, 465, 76, 33},
                                           {5, TOP_LEFT, 508, 355, 76, 33},
                                           {6, TOP_LEFT, 508, 410, 76, 33}};
  // Rows are 40 high and 40 apart, so they touch without a gap. Ids run from 7 at y 443 down to 13
  // at y 443 - 240 = 203.
  for (int row = 0; row < 7; ++row) rows.push_back({7 + row, CENTRE, 357, 443.0 - 40.0 * row, 275, 40});
  // The mark stands at the first row, which the screen selects on opening.
  rows.push_back({2, CENTRE, 215, 443, 32, 32});
  return rows;
}

// Gives 27 children: the mark, two buttons and three columns of eight cells.
std::vector<placed_control_type> highScoreTable() {
  std::vector<placed_control_type> table = {
      {27, CENTRE, 125, 445, 32, 32}, {1, TOP_LEFT, 314, 89, 172, 33}, {26, TOP_LEFT, 568, 89, 172, 33}};
  // Ids run across a row before going down, so the first row holds 2, 3 and 4 and the second 5, 6
  // and 7.
  const struct {
    int first_id;
    double x, width;
  } columns[] = {{2, 279, 268}, {3, 490, 146}, {4, 612, 80}};
  // Lists a whole column before the next one, so the expected ids come as 2, 5, 8 up to 23, then 3
  // up to 24, then 4 up to 25. The last row is centred at 400 - 280 = 120.
  for (const auto& column : columns)
    for (int row = 0; row < 8; ++row)
      table.push_back({column.first_id + 3 * row, CENTRE, column.x, 400.0 - 40.0 * row, column.width, 40});
  return table;
}

class ScreenLayoutTest : public shell_test::ShellTest {};

TEST_F(ScreenLayoutTest, EveryScreenPlacesItsControlsInTheirOrderAtTheirPlaces) {
  const screen_case_type screens[] = {
      {"title",
       [](TrendoraApplication& a) -> UiWindow* { return new TitleWindow(a); },
       1,
       800,
       600,
       {{2, CENTRE, 400, 190, 256, 128}}},
      {"main menu",
       [](TrendoraApplication& a) -> UiWindow* { return new MainMenuWindow(a); },
       1,
       800,
       600,
       {{2, CENTRE, 400, 517, 400, 40},
        {3, TOP_LEFT, 608, 535, 148, 32},
        {4, TOP_LEFT, 40, 387, 140, 303},
        {5, TOP_LEFT, 185, 423, 140, 303},
        {6, TOP_LEFT, 330, 440, 140, 303},
        {7, TOP_LEFT, 475, 423, 140, 303},
        {8, TOP_LEFT, 620, 387, 140, 303},
        {9, TOP_LEFT, 326, 89, 148, 32},
        // The notice of a failed save, hidden until then.
        {10, CENTRE, 400, 340, 600, 40},
        {11, CENTRE, 270, 260, 220, 40},
        {12, CENTRE, 530, 260, 220, 40}}},
      {"skill level",
       [](TrendoraApplication& a) -> UiWindow* { return new SkillLevelWindow(a); },
       1,
       256,
       175,
       {{2, TOP_LEFT, 279, 250, 76, 33}, {3, TOP_LEFT, 362, 250, 76, 33}, {4, TOP_LEFT, 445, 250, 76, 33}}},
      {"instructions",
       [](TrendoraApplication& a) -> UiWindow* { return new TutorialWindow(a); },
       1,
       800,
       600,
       {{2, TOP_LEFT, 384, 52, 172, 33},
        {4, TOP_LEFT, 384, 52, 172, 33},
        {3, CENTRE, 92, 30, 128, 64},
        {5, CENTRE, 708, 30, 128, 64},
        {6, CENTRE, 708, 30, 128, 64}}},
      {"options",
       [](TrendoraApplication& a) -> UiWindow* { return new OptionWindow(a); },
       1,
       512,
       394,
       {{2, TOP_LEFT, 362, 154, 76, 33},
        {3, CENTRE, 185, 197, 32, 32},
        {4, CENTRE, 547, 356, 32, 32},
        {5, CENTRE, 547, 312, 32, 32},
        {6, CENTRE, 547, 268, 32, 32},
        {7, CENTRE, 400, 356, 256, 32},
        {8, CENTRE, 400, 312, 256, 32},
        {9, CENTRE, 400, 268, 256, 32},
        {11, CENTRE, 512, 197, 248, 32}}},
      {"profiles", [](TrendoraApplication& a) -> UiWindow* { return new ProfileWindow(a); }, 1, 396, 448,
       profileRows()},
      {"high scores", [](TrendoraApplication& a) -> UiWindow* { return new HighScoreWindow(a); }, 0, 800, 600,
       highScoreTable()},
      {"add-ons",
       [](TrendoraApplication& a) -> UiWindow* { return new DownloadWindow(a); },
       1,
       512,
       256,
       {{2, TOP_LEFT, 362, 225, 76, 33}, {3, CENTRE, 400, 340, 480, 40}, {4, CENTRE, 400, 265, 256, 32}}},
  };
  for (const screen_case_type& screen : screens) {
    // Names the screen in any failure below; the inner trace adds the id of the expected control.
    SCOPED_TRACE(screen.what);
    // The window is deleted at the end of each pass, before the next screen is created.
    std::unique_ptr<UiWindow> window(screen.create(_app));
    EXPECT_EQ(window->getControlId(), screen.window_id);
    EXPECT_DOUBLE_EQ(window->getWidth(), screen.width);
    EXPECT_DOUBLE_EQ(window->getHeight(), screen.height);
    // The display's centre is (400, 300), so the 512 x 394 options window must start at left 144
    // and top 497.
    EXPECT_DOUBLE_EQ(window->getLeftEdge(), 400.0 - screen.width / 2);
    EXPECT_DOUBLE_EQ(window->getTopEdge(), 300.0 + screen.height / 2);
    ASSERT_NE(window->getGraphic(), nullptr);
    const std::list<UiControl*>& children = window->getChildren();
    // Must stop the test on a mismatch, because the loop below advances the child iterator without
    // comparing it with end().
    ASSERT_EQ(children.size(), screen.children.size());
    std::list<UiControl*>::const_iterator child = children.begin();
    for (const placed_control_type& expected : screen.children) {
      const UiControl* control = *child++;
      SCOPED_TRACE(expected.id);
      EXPECT_EQ(control->getControlId(), expected.id);
      EXPECT_DOUBLE_EQ(control->getWidth(), expected.width);
      EXPECT_DOUBLE_EQ(control->getHeight(), expected.height);
      // Brings both kinds of placement to the edges the control reports: a corner is taken as it
      // is, a centre moves half the width left and half the height up.
      const double left = expected.placement == TOP_LEFT ? expected.x : expected.x - expected.width / 2;
      const double top = expected.placement == TOP_LEFT ? expected.y : expected.y + expected.height / 2;
      EXPECT_DOUBLE_EQ(control->getLeftEdge(), left);
      EXPECT_DOUBLE_EQ(control->getTopEdge(), top);
      EXPECT_DOUBLE_EQ(control->getZ(), -10.0);
    }
  }
}

}  // namespace
