#include <FreeImage.h>
#include <GL/gl.h>

#include <set>

#include "GphWindow.h"
#include "PlayTestSupport.h"

namespace play_test {
namespace {

// Draws a board in play the way the main loop does and keeps the picture as
// "play-screen.png" in the build folder, for a look by eye.
TEST_F(PlayTest, BoardInPlayIsDrawnWithItsPictures) {
  startGame();
  const int colour = outfitColour();
  dressAllButShoes(1, colour);
  putOnDoll(7, piece(TR_SHOES, colour));
  putOnDoll(7, piece(TR_HAT, colour));
  putOnShelf(1, piece(TR_TOP, colour));
  putOnShelf(4, piece(TR_BOTTOM, colour));
  window->setScore(1250);
  // The right-click list on doll 1.
  rightPress(dollCentreX(doll(1)), dollCentreY(doll(1)));

  GphWindow* screen = GphWindow::instance();
  screen->clearScreen();
  window->render();
  glFinish();
  std::vector<unsigned char> pixels(800 * 600 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  screen->flip();

  std::set<int> distinct;
  for (size_t i = 0; i + 2 < pixels.size(); i += 3 * 97) {
    distinct.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  }
  EXPECT_GT(distinct.size(), 50u) << "a whole picture, not a cleared screen";

  FIBITMAP* bitmap = FreeImage_Allocate(800, 600, 24);
  ASSERT_NE(bitmap, nullptr);
  for (int y = 0; y < 600; ++y) {
    BYTE* row = FreeImage_GetScanLine(bitmap, y);
    for (int x = 0; x < 800; ++x) {
      const unsigned char* p = &pixels[(y * 800 + x) * 3];
      row[x * 3 + FI_RGBA_RED] = p[0];
      row[x * 3 + FI_RGBA_GREEN] = p[1];
      row[x * 3 + FI_RGBA_BLUE] = p[2];
    }
  }
  const std::string file = std::string(TRENDORA_TEST_BINARY_DIR) + "/play-screen.png";
  EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, file.c_str(), PNG_DEFAULT));
  FreeImage_Unload(bitmap);
}

}  // namespace
}  // namespace play_test
