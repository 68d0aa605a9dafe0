#ifndef DROP_TARGET_MARK_H
#define DROP_TARGET_MARK_H

class AppBase;
class UiIcon;

// The frame around the doll or empty shelf under a carried item: one look
// when letting go there would be accepted, another when it would be
// refused. A refused drop leaves the refusal look on its target for a
// moment, shaking from side to side.
class DropTargetMark {
 public:
  enum look_type { LOOK_NONE, LOOK_ACCEPTED, LOOK_REFUSED };
  enum target_type { TARGET_DOLL, TARGET_SHELF };

  static constexpr unsigned int REFUSAL_MS = 400;
  // Widest swing of the refusal shake, in pixels.
  static constexpr double SHAKE_PX = 6.0;

  explicit DropTargetMark(AppBase& application);
  ~DropTargetMark();

  // The look over a target whose top-left corner is (left, top), world
  // coordinates; LOOK_NONE hides it.
  void show(look_type look, target_type target, double left, double top);
  void hide() { _look = LOOK_NONE; }
  // A drop on that target was refused.
  void refuse(target_type target, double left, double top);
  // Ends the refusal cue at once (the board is replaced).
  void clear();
  void refresh(unsigned int elapsed_ms);
  void render();

  look_type getLook() const { return _look; }
  target_type getTarget() const { return _target; }
  double getLeft() const { return _left; }
  double getTop() const { return _top; }
  // The refusal cue is running: the picture changes every frame.
  bool isMoving() const { return _refusal_ms > 0; }
  unsigned int getRefusalTimeLeft() const { return _refusal_ms; }
  double getRefusalLeft() const { return _refusal_left; }
  // How far the refusal frame stands off its target now.
  double getShakeOffset() const;

 private:
  DropTargetMark(const DropTargetMark&) = delete;
  DropTargetMark& operator=(const DropTargetMark&) = delete;

  UiIcon* icon(look_type look, target_type target) const;
  static void place(UiIcon* icon, double left, double top);

  // Accepted and refused, doll and shelf.
  UiIcon* _icons[2][2];
  look_type _look;
  target_type _target;
  double _left, _top;
  unsigned int _refusal_ms;
  target_type _refusal_target;
  double _refusal_left, _refusal_top;
};

#endif
