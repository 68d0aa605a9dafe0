#ifndef SND_SOUND_H
#define SND_SOUND_H

#include <SDL_mixer.h>

#include <fstream>
#include <map>
#include <string>

// One decoded sample file, shared by path: however many effects use a file,
// it is decoded once.
class SndSound {
 public:
  // The shared sample for path, loaded on first use (counts a reference).
  // Null for an empty path or a file that cannot be loaded.
  static SndSound* instance(const std::string& path);
  // Reads the rest of a "<SOUND>" record (the caller has read the opening tag)
  // and returns the shared sample it names; null for a damaged record or a
  // path outside the resource "Audio/" folder.
  static SndSound* instance(std::ifstream& in);
  // Gives one reference back, deletes the sample at zero; sound becomes null.
  static void release(SndSound*& sound);

  // Decodes _filename; 0 or -1. Refuses anything but a regular file of a sane size.
  // A file queued for preloading is taken from its worker when first needed.
  int read();
  // The next time the device opens, its absence is reported again.
  static void resetNoDeviceReport() { _no_device_reported = false; }
  // Writes the "<SOUND>" record. Always 0.
  int write(std::ofstream& out);

  // The decoded sample; one that a worker is still decoding is waited for.
  Mix_Chunk* getSound() const;
  // Whether the sample is still with the worker that decodes it.
  bool isPending() const { return _pending; }
  const std::string& getFilename() const { return _filename; }
  void incrementReferenceCount() { ++_reference_count; }
  void decrementReferenceCount() { --_reference_count; }
  int getReferenceCount() const { return _reference_count; }

  // The catalog by path; null while no sample is loaded.
  static const std::map<std::string, SndSound*>* getCatalog() { return _catalog; }

  // Sample files larger than this are refused unread.
  static const long MAX_FILE_SIZE = 8L * 1024L * 1024L;

 private:
  explicit SndSound(const std::string& path);
  virtual ~SndSound();
  SndSound(const SndSound&) = delete;
  SndSound& operator=(const SndSound&) = delete;

  // Takes the sample from its worker; falls back to decoding it here.
  void claim() const;

  mutable Mix_Chunk* _sound = nullptr;
  std::string _filename;
  int _reference_count = 1;
  mutable bool _pending = false;
  // Without a device no sample loads; that is said once, not per file.
  static bool _no_device_reported;

  static std::map<std::string, SndSound*>* _catalog;
};

#endif
