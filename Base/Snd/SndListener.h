#ifndef SND_LISTENER_H
#define SND_LISTENER_H

#include "ShpCoord.h"

// The point and orientation from which positioned sounds are heard.
class SndListener {
 public:
  SndListener();
  virtual ~SndListener() = default;

  void setLocation(const ShpCoord& location);
  const ShpCoord& getLocation() const;
  void setOrientation(const ShpCoord& forward, const ShpCoord& up);
  void getOrientation(ShpCoord& forward, ShpCoord& up) const;

 private:
  ShpCoord _location;
  ShpCoord _forward;
  ShpCoord _up;
};

#endif
