// trendora-assets: draws every picture and makes every sound the game loads.
//   trendora-assets pictures <resource dir>
//   trendora-assets sounds <resource dir>
#include <cstdio>
#include <cstring>
#include <string>

#include "AssetSteps.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "pictures") != 0 && std::strcmp(argv[1], "sounds") != 0)) {
    std::fprintf(stderr, "usage: %s pictures|sounds <resource dir>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const bool ok = std::strcmp(argv[1], "pictures") == 0 ? generatePictures(out) : generateSounds(out);
  return ok ? 0 : 1;
}
