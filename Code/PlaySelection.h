#ifndef PLAY_SELECTION_H
#define PLAY_SELECTION_H

// The place a player without a mouse points at on the play screen: the
// item slot, one of the six shelves or one of the ten dolls. The arrow keys,
// WASD and a pad move it; it hides while the mouse is used. When it moves
// its frame glides from the old place to the new one, so the eye can follow.
class PlaySelection {
 public:
  enum place_kind_type { PLACE_SLOT, PLACE_SHELF, PLACE_DOLL };
  enum direction_type { DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_UP, DIRECTION_DOWN };

  // Shelves 0 to 5 left to right; dolls 0 to 4 the upper row, 5 to 9 the
  // lower one, left to right. The slot has index 0.
  struct place_type {
    place_kind_type kind;
    int index;
    bool operator==(const place_type& other) const { return kind == other.kind && index == other.index; }
    bool operator!=(const place_type& other) const { return !(*this == other); }
  };

  static constexpr int SHELF_COUNT = 6;
  static constexpr int DOLLS_PER_ROW = 5;
  static constexpr int DOLL_COUNT = 2 * DOLLS_PER_ROW;
  // How long the frame takes to reach a new place, and to appear.
  static constexpr unsigned int GLIDE_MS = 120;
  // Space between a place and its frame, and the frame's thickness.
  static constexpr double MARGIN = 3.0;
  static constexpr double THICKNESS = 4.0;

  // Where a step in that direction leads: along the row (the slot and the
  // shelves are the top row), or to the nearest place of the next row.
  // Nothing lies beyond the edges: a step there stays put.
  static place_type neighbour(place_type from, direction_type direction);
  // The place's rectangle, world coordinates (y up).
  static void box(place_type place, double& left, double& top, double& width, double& height);

  PlaySelection();

  place_type getPlace() const { return _place; }
  bool isVisible() const { return _visible; }
  // Showing a hidden selection draws it where it was; it fades in.
  void show();
  void hide();
  // Shows the selection and takes one step.
  void move(direction_type direction);
  // Back to the item slot, hidden (a new board).
  void reset();
  // An item is carried with the keys: the frame takes the carry's colour.
  void setCarrying(bool carrying) { _carrying = carrying; }
  bool isCarrying() const { return _carrying; }

  // The frame is gliding or fading in: the picture changes every frame.
  bool isMoving() const { return _visible && _glide_ms > 0; }
  void refresh(unsigned int elapsed_ms);
  void render() const;
  // The rectangle the frame surrounds now, part way between the old place
  // and the new one while it glides.
  void drawnBox(double& left, double& top, double& width, double& height) const;
  // How opaque the frame is now, 0 to 1.
  double opacity() const;

 private:
  place_type _place;
  bool _visible;
  bool _carrying;
  unsigned int _glide_ms;
  // The rectangle the glide started from.
  double _from_left, _from_top, _from_width, _from_height;
  bool _fading_in;
};

#endif
