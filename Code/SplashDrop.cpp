/*
 * Animates one droplet: each update() moves it, lets gravity change its speed, shrinks it and,
 * when it has lost a whole pixel, steps to the next smaller picture. The constructor builds the
 * sixteen frames and fixes the shrink rate from the starting width. The caller has to check
 * isDone() after each update and remove the drop.
 */
#include "SplashDrop.h"

#include "GphAnimatedTexture.h"
#include "ShpCoord.h"
#include "SysAllocation.h"

// Working values of a single update() call, shared by all drops; nothing in them may be relied on
// between calls.
double SplashDrop::delta_x = 0.0;
double SplashDrop::delta_y = 0.0;
double SplashDrop::delta_r = 0.0;
double SplashDrop::radius = 0.0;

namespace {

// Where the pre-shrunk droplets of frames 1 to 15 lie in their sheet
// (bottom-left corners).
struct DropletCell {
  int x, y, size;
};
// Frame n shows the droplet 16 - n pixels wide, so the order of the cells matters.
const DropletCell PRESCALED_CELLS[SplashDrop::FRAME_COUNT - 1] = {
    {16, 0, 15}, {31, 0, 14}, {45, 0, 13}, {58, 0, 12},  {70, 0, 11},  {81, 0, 10},  {91, 0, 9},  {100, 0, 8},
    {108, 0, 7}, {115, 0, 6}, {121, 0, 5}, {118, 12, 4}, {122, 13, 3}, {125, 14, 2}, {127, 15, 1}};

// Frame 0 is the whole droplet, frames 1 to 15 its pre-shrunk copies.
GphAnimatedTexture* makeDropletFrames() {
  // Each drop needs a texture of its own, because the current frame index is kept in it.
  GphAnimatedTexture* frames = SysAllocation::create<GphAnimatedTexture>("droplet.png", true, false);
  for (const DropletCell& cell : PRESCALED_CELLS) {
    frames->addFrame("droplet_prescaled.png", true, cell.x, cell.y, cell.size, cell.size, false);
  }
  return frames;
}

}  // namespace

// A drop 10 pixels wide loses 18 pixels a second and drops below the isDone() limit of 2 after
// about 0.44 seconds.
SplashDrop::SplashDrop(double velocity_x, double velocity_y, double width, double height, ShpCoord* location)
    : GphRect(width, height, location, makeDropletFrames(), true, GphObject::GRAPHIC_RECT),
      _velocity_x(velocity_x),
      _velocity_y(velocity_y),
      _shrink_rate(-1.8 * width),
      _last_size(16.0) {
  optimizeForStaticObject();
}

SplashDrop::~SplashDrop() {}

void SplashDrop::update(double elapsed_seconds) {
  delta_x = elapsed_seconds * _velocity_x;
  delta_y = elapsed_seconds * _velocity_y;
  translate(delta_x, delta_y, 0.0);
  _velocity_y -= GRAVITY * elapsed_seconds;

  delta_r = elapsed_seconds * _shrink_rate;
  radius = getLength() + delta_r;
  setLength(radius);
  setWidth(radius);
  // Compares whole pixels: 9.7 to 9.1 keeps the frame, 9.1 to 8.9 moves on by one. Steps begin
  // below 16 and the drop is done below 2, so the index stays within 15 as long as finished drops
  // are removed.
  if (static_cast<int>(radius) < static_cast<int>(_last_size) && getAnimation() != nullptr) {
    getAnimation()->setCurrentFrameIndex(getAnimation()->getCurrentFrameIndex() + 1);
  }
  _last_size = radius;
}
