#ifndef BAG_FLIGHT_PATH_H
#define BAG_FLIGHT_PATH_H

class Clothing;

// The way a finished outfit's piece travels into the shopping bag: it waits
// its exit delay, climbs to the flight line on a quarter circle, slides left
// along the line, comes down on a second quarter circle into the bag's
// column and sinks into the bag. The piece itself carries the path's state
// (radii, centres, angle), so clones and undo need nothing else.
class BagFlightPath {
 public:
  static constexpr double SPEED = 200.0;  // pixels per second
  static constexpr int FLIGHT_LINE_Y = 488;
  static constexpr int BAG_COLUMN_X = 45;
  static constexpr double BAG_RIM_Y = 245.0;

  // Moves the piece one frame along; true once it has sunk below the bag's
  // rim (the caller then scores and deletes it).
  static bool step(Clothing* piece, unsigned int elapsed_ms, double dt);

 private:
  // Lays out both arcs from where the piece stands when it sets off.
  static void layOut(Clothing* piece);
};

#endif
