#ifndef SND_SOUND_EFFECT_H
#define SND_SOUND_EFFECT_H

#include <list>
#include <map>
#include <string>
#include <vector>

#include "ShpCoord.h"

class SndSound;

// One playable instance of a shared sample, with its own channel, volume,
// looping flag and optional position. Effects live in a catalog by id; those
// started by play() sit in a queue that refresh() tidies once per frame.
class SndSoundEffect {
 public:
  // A new effect for resource path + "Audio/" + name; null for an empty name
  // or a file that cannot be loaded. Every call gives a separate effect.
  static SndSoundEffect* instance(const std::string& name);
  // Starts decoding these files of "Audio/" on worker threads, so that their
  // later instance calls find them decoded (or wait only for their own).
  static void preload(const std::vector<std::string>& names);
  // Stops it if playing, gives one reference back, deletes it at zero;
  // effect becomes null.
  static void release(SndSoundEffect*& effect);

  // Starts the sample (restarts it when playing). Refused while sound is off
  // or when no channel is free.
  void play();
  // Stops at once, the channel fading out over fade_ms when not 0.
  void stop(unsigned int fade_ms);
  // Pause / resume this effect's channel; nothing while it has none.
  void pause();
  void resume();
  // True from play() until stop() or the refresh() after the sample ended.
  bool isPlaying() const { return _playing; }

  // 0 to 128; other values are ignored.
  void setVolume(int volume);
  int getVolume() const { return _volume; }
  void setLooping(bool looping) { _looping = looping; }
  bool getLooping() const { return _looping; }

  // Positions the sound and fades it by its distance to the listener.
  void setLocation(const ShpCoord& location);
  const ShpCoord& getLocation() const { return _location; }
  bool hasLocation() const { return _has_location; }
  void setDistanceFade(double fade);
  double getDistanceFade() const { return _distance_fade; }

  int getID() const { return _id; }
  int getChannel() const { return _channel; }
  void setChannel(int channel) { _channel = channel; }
  const std::string& getFilename() const { return _filename; }
  SndSound* getSound() const { return _sound; }
  void incrementReferenceCount() { ++_reference_count; }
  void decrementReferenceCount() { --_reference_count; }
  int getReferenceCount() const { return _reference_count; }

  static void setSoundOn(bool on);
  static bool isSoundOn();
  // setVolume on every effect of the catalog.
  static void setSoundVolume(int volume);
  static void setMinDistance(double distance);
  static void setMaxDistance(double distance);
  // Drops finished and stopped effects from the play queue; once per frame.
  static void refresh();

  // The catalog by id and the play queue; null while no effect exists.
  static const std::map<int, SndSoundEffect*>* getCatalog() { return _catalog; }
  static const std::list<SndSoundEffect*>* getSoundQueue() { return _sound_queue; }

 private:
  explicit SndSoundEffect(const std::string& path);
  virtual ~SndSoundEffect();
  SndSoundEffect(const SndSoundEffect&) = delete;
  SndSoundEffect& operator=(const SndSoundEffect&) = delete;

  int effectiveVolume() const;
  // True when the mixer still plays this effect's sample on its channel.
  bool ownsChannel() const;
  void removeFromQueue();

  int _id;
  SndSound* _sound = nullptr;
  ShpCoord _location;
  bool _has_location = false;
  std::string _filename;
  int _channel = -1;
  int _volume = 128;
  bool _looping = false;
  bool _playing = false;
  int _reference_count = 1;
  double _distance_fade = 1.0;

  static int _next_id;
  static bool _sound_on;
  static double _min_distance;
  static double _max_distance;
  static std::map<int, SndSoundEffect*>* _catalog;
  static std::list<SndSoundEffect*>* _sound_queue;
};

#endif
