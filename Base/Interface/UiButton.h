#ifndef UI_BUTTON_H
#define UI_BUTTON_H

#include <string>

#include "UiControl.h"

class SndSoundEffect;
class UiIcon;

// A push button drawn from a normal, a highlight and an optional disabled
// picture (faded while disabled); tells its parent buttonClick(id) when the
// left button is pressed and released on it, or on Return while it has the
// focus.
class UiButton : public UiControl {
 public:
  UiButton(AppBase& application, int controlId, std::string normalImage, std::string highlightImage, double x,
           double y, double z, double width, double height, bool transparent);
  UiButton(AppBase& application, int controlId, std::string normalImage, std::string highlightImage,
           std::string disabledImage, double x, double y, double z, double width, double height,
           bool transparent);
  // Three frameWidth x frameHeight cells, each at its own top-left corner in
  // its own sheet (the sheets may be one file).
  UiButton(AppBase& application, int controlId, std::string normalSheet, std::string highlightSheet,
           std::string disabledSheet, int normalLeft, int normalTop, int highlightLeft, int highlightTop,
           int disabledLeft, int disabledTop, int frameWidth, int frameHeight, double x, double y, double z,
           double width, double height, sprite_anchor_type anchor, bool transparent);
  virtual ~UiButton();

  // Exactly one icon: highlighted, else disabled (if there is one), else
  // normal; faded while the button is disabled.
  void render() override;
  void keyPressed(char key) override;
  void mouseMoved(double x, double y) override;
  void leftMouseButtonPressed(double x, double y) override;
  void leftMouseButtonReleased(double x, double y) override;

  // Resizes the icons' pictures (as squares of the larger side); the button's
  // own box is not changed.
  void setButtonSize(double height, double width);
  // A disabled button then draws its normal icon.
  void removeDisabledIcon();

  // The icon render() draws in the current state (null while hidden).
  UiIcon* getCurrentIcon() const;
  UiIcon* getNormalIcon() const { return _normal_icon; }
  UiIcon* getHighlightIcon() const { return _highlight_icon; }
  UiIcon* getDisabledIcon() const { return _disabled_icon; }

 protected:
  UiIcon* _normal_icon;
  UiIcon* _highlight_icon;
  UiIcon* _disabled_icon;
  SndSoundEffect* _click_sound;

 private:
  void finishConstruction(double x, double y, double z, double width, double height);
  void click();
};

#endif
