/*
 * Checks the geometry of ShpCoord and its tagged text format. The record tests put text into a
 * file and hand read() a stream placed behind the opening <COORD> tag, since read() expects its
 * caller to have consumed that tag. The parameterised cases compare both the return code and the
 * coordinate left behind, including after a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "ShpCoord.h"
#include "TestEnv.h"

namespace {

// Writes text to a fresh file and opens it for reading as the readers expect.
std::ifstream recordStream(const std::string& text) {
  // The counter gives each call a file name of its own within the run.
  static int counter = 0;
  const std::string path = test_env::homeDirectory() + "/coord" + std::to_string(++counter) + ".txt";
  test_env::writeFile(path, text);
  return std::ifstream(path);
}

}  // namespace

TEST(ShpCoord, DistanceIsEuclidean) { EXPECT_DOUBLE_EQ(ShpCoord(1, 2, 3).distance(ShpCoord(4, 6, 3)), 5.0); }

TEST(ShpCoord, RotateXYTurnsAboutTheOriginByTheAngle) {
  ShpCoord point(0, 10, 0);
  // A quarter turn clockwise: x becomes 0 * cos - 10 * sin(-90°) = 10, and y becomes 0.
  point.rotateXY(ShpCoord(), -M_PI / 2);
  EXPECT_NEAR(point.getX(), 10.0, 1e-9);
  EXPECT_NEAR(point.getY(), 0.0, 1e-9);
}

TEST(ShpCoord, RotateXYAboutItselfLeavesThePointFinite) {
  ShpCoord point(3, 4, 0);
  // The point is its own centre, so the radius is zero. A division by it would give NaN, which
  // compares unequal.
  point.rotateXY(ShpCoord(3, 4, 0), 1.0);
  EXPECT_EQ(point, ShpCoord(3, 4, 0));
}

struct CoordReadCase {
  const char* text;
  int result;
  ShpCoord expected;
};

// Readable (and stable) case names in test listings: the record on one line.
void PrintTo(const CoordReadCase& c, std::ostream* out) {
  std::string text = c.text;
  for (char& ch : text) {
    if (ch == '\n') ch = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  *out << (text.empty() ? "(empty input)" : text) << " gives " << c.result;
}

class ShpCoordRead : public ::testing::TestWithParam<CoordReadCase> {};

TEST_P(ShpCoordRead, ReadsFieldsInAnyOrderAndFailsOnBadInput) {
  const CoordReadCase& c = GetParam();
  // Three different start values show which fields a record left untouched.
  ShpCoord coord(1, 2, 3);
  std::ifstream in = recordStream(c.text);
  EXPECT_EQ(coord.read(in), c.result);
  EXPECT_EQ(coord, c.expected);
}

// The closing tag of a field is not compared, so <X> closed by </Y> still succeeds. A record
// without </COORD> fails but keeps the X of 4 already read.
INSTANTIATE_TEST_SUITE_P(
    Records, ShpCoordRead,
    ::testing::Values(CoordReadCase{"<Z>\n5\n</Z>\n</COORD>\n", 0, ShpCoord(1, 2, 5)},
                      CoordReadCase{"<X>\n4\n</Y>\n</COORD>\n", 0, ShpCoord(4, 2, 3)},
                      CoordReadCase{"</COORD>\n", 0, ShpCoord(1, 2, 3)},
                      CoordReadCase{"<RADIUS>\n1\n</RADIUS>\n</COORD>\n", -1, ShpCoord(1, 2, 3)},
                      CoordReadCase{"<X>\n4\n</X>\n", -1, ShpCoord(4, 2, 3)},
                      CoordReadCase{"<X>\nfour\n</X>\n</COORD>\n", -1, ShpCoord(1, 2, 3)},
                      CoordReadCase{"", -1, ShpCoord(1, 2, 3)}));

TEST(ShpCoord, WriteThenReadRoundTrips) {
  const std::string path = test_env::homeDirectory() + "/roundtrip.txt";
  {
    // The inner block closes the output stream, so the text is on disk before it is read back.
    std::ofstream out(path);
    ShpCoord(123.4567891, -2, 0.5).write(out);
  }
  std::ifstream in(path);
  std::string opening;
  in >> opening;
  ASSERT_EQ(opening, "<COORD>");
  ShpCoord coord;
  EXPECT_EQ(coord.read(in), 0);
  // Six significant digits are written, so 123.4567891 comes back as 123.457.
  EXPECT_EQ(coord, ShpCoord(123.457, -2, 0.5));
}
