#ifndef GPH_ANIMATED_TEXTURE_H
#define GPH_ANIMATED_TEXTURE_H

#include <fstream>
#include <map>
#include <string>

class GphTexture;

// An ordered list of frames with a frame clock. Every drawable shows its
// picture through one, even a single still frame.
class GphAnimatedTexture {
 public:
  GphAnimatedTexture() = default;
  GphAnimatedTexture(const std::string& filename, bool transparent, bool modulate);
  GphAnimatedTexture(const std::string& filename, bool transparent, int x, int y, int length, int width,
                     bool modulate);
  GphAnimatedTexture(const GphAnimatedTexture& other);
  GphAnimatedTexture& operator=(const GphAnimatedTexture& other);
  virtual ~GphAnimatedTexture();

  // Tagged record "<ANIMATED_TEXTURE>"; frames read are appended.
  virtual int read(std::ifstream& in);
  virtual int write(std::ofstream& out);

  // Takes ownership of the frame.
  void addFrame(GphTexture* frame);
  void addFrame(const std::string& filename, bool transparent, int x, int y, int length, int width,
                bool modulate);
  // Deletes the frame if it is one; the other frames keep their indices.
  void removeFrame(GphTexture* frame);
  void deleteFrames();
  bool hasFrame(GphTexture* frame) const;
  unsigned int getNumberOfFrames() const { return static_cast<unsigned int>(_frames.size()); }
  const std::map<unsigned int, GphTexture*>& getFrames() const { return _frames; }

  void setMillisecondsPerFrame(unsigned int ms) { _milliseconds_per_frame = ms; }
  unsigned int getMillisecondsPerFrame() const { return _milliseconds_per_frame; }
  // Advances at most one frame per call; a surplus stays in the tick.
  void nextFrame(unsigned int ms);
  // Selects the frame (the last one when out of range) and resets the tick.
  void setCurrentFrameIndex(unsigned int index);
  unsigned int getCurrentFrameIndex() const { return _current_frame; }
  unsigned int getCurrentTick() const { return _current_tick; }
  GphTexture* getCurrentFrame() const;

  void prepareForRendering() const;
  // The current frame's rectangle in pixels (0 without a frame).
  int getLength() const;
  int getWidth() const;

 private:
  void copyFrom(const GphAnimatedTexture& other);
  void updateSingleFrame();

  std::map<unsigned int, GphTexture*> _frames;
  GphTexture* _single_frame = nullptr;
  unsigned int _current_frame = 0;
  unsigned int _milliseconds_per_frame = 1;
  unsigned int _current_tick = 0;
};

#endif
