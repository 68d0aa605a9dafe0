#ifndef UI_CHECK_BOX_H
#define UI_CHECK_BOX_H

#include <string>

#include "UiControl.h"

class SndSoundEffect;
class UiIcon;

// A box with a check mark that toggles on a click (press and release on it)
// or on Return and tells its parent checkBoxChanged(id, newState). Faded
// while disabled.
class UiCheckBox : public UiControl {
 public:
  // The mark is "check_mark.pcx", a square of side height at the left end.
  UiCheckBox(AppBase& application, int controlId, std::string normalImage, std::string highlightImage,
             double x, double y, double z, double width, double height);
  // The mark covers the whole box.
  UiCheckBox(AppBase& application, int controlId, std::string normalImage, std::string highlightImage,
             std::string checkMarkImage, double x, double y, double z, double width, double height);
  // The same cell (truncated to whole pixels) of each of three sheets.
  UiCheckBox(AppBase& application, int controlId, std::string normalSheet, std::string highlightSheet,
             std::string checkMarkSheet, double left, double top, double frameWidth, double frameHeight,
             double x, double y, double z, double width, double height, sprite_anchor_type anchor);
  virtual ~UiCheckBox();

  void render() override;
  void keyPressed(char key) override;
  void mouseMoved(double x, double y) override;
  void leftMouseButtonReleased(double x, double y) override;

  // No sound, no notification.
  void check() { _checked = true; }
  void uncheck() { _checked = false; }
  void setCheckState(bool checked) { _checked = checked; }
  bool isChecked() const { return _checked; }

  // The box icon render() draws in the current state.
  UiIcon* getCurrentBoxIcon() const;
  UiIcon* getCheckMarkIcon() const { return _check_mark_icon; }

 protected:
  bool _checked;
  UiIcon* _highlight_icon;
  UiIcon* _normal_icon;
  UiIcon* _check_mark_icon;
  SndSoundEffect* _click_sound;

 private:
  void finishConstruction(double x, double y, double z, double width, double height);
  void toggle();
};

#endif
