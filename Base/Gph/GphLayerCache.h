#ifndef GPH_LAYER_CACHE_H
#define GPH_LAYER_CACHE_H

#include <vector>

// A copy of what a frame shows so far (the picture's rectangle in window
// pixels), kept in a texture and drawn back in one step while what it shows
// stays the same: a screen whose lower layers rarely change draws them once
// and then only what moves above them. What "the same" means is the
// drawer's key: numbers that describe everything the copy shows. The window
// half of it (the picture's place and size, the OpenGL context) is checked
// here. Without OpenGL, or without textures of any size, nothing is kept and
// the drawer always draws for itself.
class GphLayerCache {
 public:
  GphLayerCache();
  ~GphLayerCache();
  GphLayerCache(const GphLayerCache&) = delete;
  GphLayerCache& operator=(const GphLayerCache&) = delete;

  // Draws the copy, opaque over the whole picture, when it was taken with
  // this key in the window as it is now; false otherwise, and the drawer
  // then draws the layer itself and calls capture().
  bool drawIfCurrent(const std::vector<double>& key);
  // Copies what has been drawn of the picture so far, for this key.
  void capture(const std::vector<double>& key);
  // Forgets the copy: the next drawIfCurrent() answers false.
  void invalidate() { _valid = false; }
  bool isValid() const { return _valid; }

  // Whether copies can be kept in the window as it is now.
  static bool isAvailable();
  // Before the OpenGL context goes away: every cache deletes its texture.
  static void releaseAll();

 private:
  void release();
  bool matchesWindow() const;

  unsigned int _name = 0;
  int _left = 0;
  int _bottom = 0;
  int _width = 0;
  int _height = 0;
  std::vector<double> _key;
  bool _valid = false;
};

#endif
