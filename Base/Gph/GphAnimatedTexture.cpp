/*
 * Holds frames in a map sorted by index and lets a millisecond clock choose which one is current.
 * Drawing and size queries go through getCurrentFrame(), which either returns the cached single
 * frame or looks up the current index. The object owns its frames, so copying duplicates the
 * textures and the destructor deletes them. Code that changes the map must also refresh the cached
 * pointer, or later calls would use a stale or deleted frame. Records store the clock fields first
 * and then the frames in index order.
 */
#include "GphAnimatedTexture.h"

#include "GphTexture.h"
#include "GphUtils.h"
#include "ShpRecordIo.h"
#include "SysAllocation.h"
#include "SysLog.h"

GphAnimatedTexture::GphAnimatedTexture(const std::string& filename, bool transparent, bool modulate) {
  addFrame(SysAllocation::create<GphTexture>(filename, transparent, modulate));
}

GphAnimatedTexture::GphAnimatedTexture(const std::string& filename, bool transparent, int x, int y,
                                       int length, int width, bool modulate) {
  addFrame(filename, transparent, x, y, length, width, modulate);
}

GphAnimatedTexture::GphAnimatedTexture(const GphAnimatedTexture& other) { copyFrom(other); }

GphAnimatedTexture& GphAnimatedTexture::operator=(const GphAnimatedTexture& other) {
  // Without this test, self-assignment would delete the source's frames before copying them.
  if (this != &other) copyFrom(other);
  return *this;
}

GphAnimatedTexture::~GphAnimatedTexture() { deleteFrames(); }

void GphAnimatedTexture::copyFrom(const GphAnimatedTexture& other) {
  deleteFrames();
  // Both objects delete their frames, so the copy needs textures of its own rather than shared
  // pointers.
  for (const auto& frame : other._frames) addFrame(SysAllocation::create<GphTexture>(*frame.second));
  _current_frame = other._current_frame;
  _milliseconds_per_frame = other._milliseconds_per_frame;
  _current_tick = other._current_tick;
}

// The cached frame is found whatever its index. With frames 0 and 1, removing 0 leaves a single
// frame at index 1, and it stays drawable even though nextFrame() wraps the current index to 0.
void GphAnimatedTexture::updateSingleFrame() {
  _single_frame = _frames.size() == 1 ? _frames.begin()->second : nullptr;
}

void GphAnimatedTexture::addFrame(GphTexture* frame) {
  // Null never enters the map, so loops over the frames can dereference the pointers unchecked.
  if (!frame) return;
  // After a removal the count may equal an index still in use; always append
  // behind the last frame so no frame is overwritten.
  const unsigned int index = _frames.empty() ? 0 : _frames.rbegin()->first + 1;
  // With frames 0, 1 and 2, removing 1 leaves two entries at 0 and 2; the next frame goes to 3,
  // not to 2.
  _frames[index] = frame;
  updateSingleFrame();
}

void GphAnimatedTexture::addFrame(const std::string& filename, bool transparent, int x, int y, int length,
                                  int width, bool modulate) {
  addFrame(SysAllocation::create<GphTexture>(filename, transparent, x, y, length, width, modulate));
}

// The caller's pointer dangles after a successful removal. A pointer that is not in the map is
// left undeleted.
void GphAnimatedTexture::removeFrame(GphTexture* frame) {
  for (auto entry = _frames.begin(); entry != _frames.end(); ++entry) {
    if (entry->second == frame) {
      delete entry->second;
      _frames.erase(entry);
      // The erased iterator is invalid, so the loop must not advance it.
      break;
    }
  }
  updateSingleFrame();
}

void GphAnimatedTexture::deleteFrames() {
  for (auto& frame : _frames) delete frame.second;
  _frames.clear();
  _single_frame = nullptr;
}

bool GphAnimatedTexture::hasFrame(GphTexture* frame) const {
  for (const auto& entry : _frames) {
    if (entry.second == frame) return true;
  }
  return false;
}

void GphAnimatedTexture::nextFrame(unsigned int ms) {
  _current_tick += ms;
  if (_current_tick < _milliseconds_per_frame) return;
  // Subtracting keeps the surplus time. With a period of 100, a tick of 80 and 250 ms passed, the
  // tick reaches 330, one frame is advanced and 230 remain for the following calls.
  _current_tick -= _milliseconds_per_frame;
  ++_current_frame;
  if (_current_frame >= _frames.size()) _current_frame = 0;
}

void GphAnimatedTexture::setCurrentFrameIndex(unsigned int index) {
  const unsigned int count = getNumberOfFrames();
  // The empty case is separate because count - 1 would wrap around to a huge unsigned index. With
  // three frames, index 7 selects 2.
  _current_frame = index < count ? index : (count == 0 ? 0 : count - 1);
  _current_tick = 0;
}

GphTexture* GphAnimatedTexture::getCurrentFrame() const {
  if (_single_frame) return _single_frame;
  auto found = _frames.find(_current_frame);
  return found == _frames.end() ? nullptr : found->second;
}

void GphAnimatedTexture::prepareForRendering() const {
  const GphTexture* frame = getCurrentFrame();
  if (!frame) {
    SYS_LOG("ERROR! Failed to find current frame!");
    return;
  }
  frame->prepareForRendering();
}

int GphAnimatedTexture::getLength() const {
  const GphTexture* frame = getCurrentFrame();
  if (!frame) {
    SYS_LOG("ERROR!  Failed to find current frame!");
    return 0;
  }
  return frame->getLength();
}

int GphAnimatedTexture::getWidth() const {
  const GphTexture* frame = getCurrentFrame();
  if (!frame) {
    SYS_LOG("ERROR!  Failed to find current frame!");
    return 0;
  }
  return frame->getWidth();
}

int GphAnimatedTexture::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</ANIMATED_TEXTURE>", [this, &in](const std::string& tag) {
    if (tag == "<CURRENT_FRAME>") return ShpRecordIo::readFieldResult(in, _current_frame);
    if (tag == "<MILLISECONDS_PER_FRAME>") return ShpRecordIo::readFieldResult(in, _milliseconds_per_frame);
    if (tag == "<CURRENT_TICK>") return ShpRecordIo::readFieldResult(in, _current_tick);
    if (tag == "<FRAME>") {
      std::string texture_tag;
      if (!ShpRecordIo::readToken(in, texture_tag)) return -1;
      if (texture_tag != "<TEXTURE>") {
        SYS_LOG("Unknown tag: " << texture_tag);
        return -1;
      }
      GphTexture* frame = SysAllocation::create<GphTexture>();
      const int result = frame->read(in);
      // The frame is added even if reading it failed, so that this object owns it and will delete
      // it.
      addFrame(frame);
      std::string frame_end;
      // Consumes the token after the texture, which write() emits as the closing frame tag;
      // otherwise it would arrive here as an unknown tag.
      if (result == 0 && !ShpRecordIo::readToken(in, frame_end)) return -1;
      return result;
    }
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int GphAnimatedTexture::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<ANIMATED_TEXTURE>");
  ShpRecordIo::writeField(out, "CURRENT_FRAME", _current_frame);
  ShpRecordIo::writeField(out, "MILLISECONDS_PER_FRAME", _milliseconds_per_frame);
  ShpRecordIo::writeField(out, "CURRENT_TICK", _current_tick);
  // Indices are not written, so reading into an empty object numbers the frames from 0 in the same
  // order.
  for (const auto& frame : _frames) {
    ShpRecordIo::writeToken(out, "<FRAME>");
    const int result = frame.second->write(out);
    if (result != 0) {
      ShpRecordIo::writeToken(out, "</ANIMATED_TEXTURE>");
      return result;
    }
    ShpRecordIo::writeToken(out, "</FRAME>");
  }
  ShpRecordIo::writeToken(out, "</ANIMATED_TEXTURE>");
  return 0;
}
