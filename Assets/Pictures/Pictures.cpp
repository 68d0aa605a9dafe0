#include <chrono>
#include <cstdio>

#include "AssetSteps.h"
#include "ClothingPictures.h"
#include "Lettering.h"
#include "PictureSteps.h"

bool saveCanvas(const Canvas& canvas, const std::string& path, PcxBackground background) {
  const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
  return png ? canvas.savePng(path) : canvas.savePcx(path, background);
}

bool generatePictures(const std::string& resource_dir) {
  const auto start = std::chrono::steady_clock::now();
  const std::string root =
      resource_dir.empty() || resource_dir.back() == '/' ? resource_dir : resource_dir + "/";
  const std::string textures = root + "Textures/";
  if (!makeDirectories(textures)) {
    std::fprintf(stderr, "cannot create %s\n", textures.c_str());
    return false;
  }
  if (!initLettering()) return false;
  bool ok = true;
  ok = makeScreenPictures(textures) && ok;
  ok = makeWidgetPictures(textures) && ok;
  ok = makePlayPictures(textures) && ok;
  ok = makeEffectPictures(textures) && ok;
  ok = makeFontSheet(textures) && ok;
  ok = makeCreditsPictures(textures) && ok;
  ok = makeIcons(root) && ok;
  ok = generateClothingPictures(root) && ok;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("pictures drawn in %.1f s\n", seconds);
  return ok;
}
