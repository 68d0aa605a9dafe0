#include <FreeImage.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Bleach.h"
#include "GiftBox.h"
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

  const std::vector<unsigned char> pixels = drawFrame(window);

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

// Draws a frame and keeps it as "play-<label>.png"; the pixels, bottom row first.
std::vector<unsigned char> drawAndKeep(GameWindow* window, const std::string& label) {
  const std::vector<unsigned char> pixels = drawFrame(window);
  FIBITMAP* bitmap = FreeImage_Allocate(800, 600, 24);
  if (bitmap == nullptr) return pixels;
  for (int y = 0; y < 600; ++y) {
    BYTE* row = FreeImage_GetScanLine(bitmap, y);
    for (int x = 0; x < 800; ++x) {
      const unsigned char* p = &pixels[(y * 800 + x) * 3];
      row[x * 3 + FI_RGBA_RED] = p[0];
      row[x * 3 + FI_RGBA_GREEN] = p[1];
      row[x * 3 + FI_RGBA_BLUE] = p[2];
    }
  }
  const std::string file = std::string(TRENDORA_TEST_BINARY_DIR) + "/play-" + label + ".png";
  FreeImage_Save(FIF_PNG, bitmap, file.c_str(), PNG_DEFAULT);
  FreeImage_Unload(bitmap);
  return pixels;
}

// Share of the pixels of a world box (left, bottom, width, height) that pass the test.
double share(const std::vector<unsigned char>& pixels, int left, int bottom, int width, int height,
             const std::function<bool(int, int, int)>& test) {
  int hits = 0;
  for (int y = bottom; y < bottom + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const unsigned char* p = &pixels[(y * 800 + x) * 3];
      hits += test(p[0], p[1], p[2]) ? 1 : 0;
    }
  }
  return static_cast<double>(hits) / (width * height);
}
bool greenish(int r, int g, int b) { return g > 150 && r < 110 && b < 150; }
bool reddish(int r, int g, int b) { return r > 180 && g < 90 && b < 100; }

// The looks a player judges carrying, refusals, the hint and the effects by;
// each picture is kept for a look by eye.
TEST_F(PlayTest, CarryMarksHintAndEffectsAreDrawnWhereThePlayerLooks) {
  startGame();
  dealLevel(6);
  const int colour = outfitColour();
  Doll* bare = doll(2);
  Doll* hatted = doll(3);
  putOnDoll(3, piece(TR_HAT, colour));
  Item* hat = putOnShelf(1, piece(TR_HAT, colour));
  // The left edge band of a doll's box, 4 pixels wide.
  const auto edge = [](const Doll* d) {
    return std::vector<int>{static_cast<int>(d->getLeft()) + 2, static_cast<int>(d->getBottom()) + 20, 4,
                            160};
  };

  press(centreX(hat), centreY(hat));
  move(300.0, 400.0);
  move(dollCentreX(bare), bandY(bare, 0));
  std::vector<unsigned char> shot = drawAndKeep(window, "carry-accepted");
  std::vector<int> box = edge(bare);
  EXPECT_GT(share(shot, box[0], box[1], box[2], box[3], greenish), 0.5)
      << "a green frame on the doll that takes it";

  move(dollCentreX(hatted), bandY(hatted, 0));
  shot = drawAndKeep(window, "carry-refused");
  box = edge(hatted);
  EXPECT_GT(share(shot, box[0], box[1], box[2], box[3], reddish), 0.5)
      << "a red frame on the doll that refuses it";
  release(dollCentreX(hatted), bandY(hatted, 0));
  window->refresh(60);
  shot = drawAndKeep(window, "refusal-cue");
  EXPECT_GT(share(shot, static_cast<int>(hatted->getLeft()) - 8, static_cast<int>(hatted->getBottom()) + 20,
                  24, 160, reddish),
            0.1)
      << "the refusal shows on the doll after the release";
  frames(500);

  clickButton(GameWindow::HINT_BUTTON_ID);
  frames(120);
  drawAndKeep(window, "hint");
  frames(2000);

  // A finished outfit flies over the counters while they stay readable.
  dressAllButShoes(6, colour);
  offer(piece(TR_SHOES, colour));
  drag(window->getCurrentItem(), dollCentreX(doll(6)), dollCentreY(doll(6)));
  for (int step = 1; step <= 10; ++step) {
    frames(400);
    drawAndKeep(window, "flight-" + std::to_string(step));
  }
  frames(2000);

  Clothing* coloured = nullptr;
  for (const auto& entry : wardrobe()->getItemsInPlay()) {
    Clothing* c = dynamic_cast<Clothing*>(entry.second);
    if (c != nullptr && !c->hasColor(TR_COLOR_WHITE) && wardrobe()->whiteVersionOf(c) != nullptr)
      coloured = c;
  }
  ASSERT_NE(coloured, nullptr);
  putOnShelf(4, coloured);
  drag(putOnShelf(2, powerUp<Bleach>()), shelfX(4), shelfY());
  frames(100);
  drawAndKeep(window, "bleach");
  frames(1500);

  dressAllButShoes(9, colour);
  drag(putOnShelf(3, powerUp<GiftBox>()), dollCentreX(doll(9)), dollCentreY(doll(9)));
  frames(60);
  drawAndKeep(window, "giftbox");
}

}  // namespace
}  // namespace play_test
