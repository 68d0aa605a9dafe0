#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include "AssetSteps.h"
#include "ClothingPictures.h"
#include "Lettering.h"
#include "PictureSetTable.h"
#include "PictureSteps.h"

bool saveCanvas(const Canvas& canvas, const std::string& path, PcxBackground background) {
  // The length test comes first so that size() - 4 cannot wrap round on a short path.
  const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
  return png ? canvas.savePng(path) : canvas.savePcx(path, background);
}

namespace {

// Parts of a set of pictures, drawn by processes of their own at once.
enum picture_part_type {
  PART_SCREENS = 1,   // screens, controls, play and effect pictures, the font
  PART_CLOTHING = 2,  // the clothing sheets and power-ups
  PART_EXTRAS = 4     // the desktop icons and the review lookbook
};

struct PictureJob {
  int scale;
  int parts;
};

// The double set has four times the pixels: its two parts take as long as
// the whole set at its own size, which goes last (drawn by this process).
const PictureJob PICTURE_JOBS[] = {
    {picture_set_table::DOUBLE_SET_SCALE, PART_CLOTHING},
    {picture_set_table::DOUBLE_SET_SCALE, PART_SCREENS},
    {1, PART_SCREENS | PART_CLOTHING | PART_EXTRAS},
};

// The job's pictures into <root>Textures/ (the double set's root is its
// folder below the resource folder).
bool drawPictures(const std::string& resource_root, const PictureJob& job) {
  Canvas::setPixelScale(job.scale);
  const std::string root =
      job.scale == 1 ? resource_root : resource_root + picture_set_table::DOUBLE_SET_FOLDER;
  const std::string textures = root + "Textures/";
  if (!makeDirectories(textures)) {
    std::fprintf(stderr, "cannot create %s\n", textures.c_str());
    return false;
  }
  bool ok = true;
  if (job.parts & PART_SCREENS) {
    ok = makeScreenPictures(textures) && ok;
    ok = makeWidgetPictures(textures) && ok;
    ok = makePlayPictures(textures) && ok;
    ok = makeEffectPictures(textures) && ok;
    ok = makeFontSheet(textures) && ok;
    ok = makeCreditsPictures(textures) && ok;
  }
  if (job.parts & PART_EXTRAS) ok = makeIcons(root) && ok;
  if (job.parts & PART_CLOTHING) ok = generateClothingPictures(root, (job.parts & PART_EXTRAS) != 0) && ok;
  Canvas::setPixelScale(1);
  return ok;
}

// Every job but the last in a child process, the last here; a job whose
// child cannot start is drawn here too.
bool drawEveryJob(const std::string& root) {
  std::vector<pid_t> children;
  bool ok = true;
  const size_t count = sizeof PICTURE_JOBS / sizeof PICTURE_JOBS[0];
  for (size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    std::fflush(nullptr);
    const pid_t child = last ? -1 : fork();
    if (child == 0) {
      const bool drawn = drawPictures(root, PICTURE_JOBS[i]);
      std::fflush(nullptr);
      _exit(drawn ? 0 : 1);
    }
    if (child > 0) {
      children.push_back(child);
    } else {
      ok = drawPictures(root, PICTURE_JOBS[i]) && ok;
    }
  }
  for (pid_t child : children) {
    int status = 0;
    pid_t waited = 0;
    do {
      waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    ok = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
  }
  return ok;
}

}  // namespace

bool generatePictures(const std::string& resource_dir) {
  const auto start = std::chrono::steady_clock::now();
  const std::string root =
      resource_dir.empty() || resource_dir.back() == '/' ? resource_dir : resource_dir + "/";
  if (!initLettering()) return false;
  const bool ok = drawEveryJob(root);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("pictures drawn in %.1f s\n", seconds);
  return ok;
}
