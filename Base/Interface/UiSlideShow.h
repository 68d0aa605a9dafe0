#ifndef UI_SLIDE_SHOW_H
#define UI_SLIDE_SHOW_H

#include <list>
#include <string>

#include "UiControl.h"

class GphAnimatedTexture;
class GphRect;
class UiButton;

// Pictures shown one at a time with next, previous and escape buttons; tells
// its parent slideshowDone(id) on Escape or the escape button. Routes the
// mouse to its own buttons, since a window reaches only its direct children.
class UiSlideShow : public UiControl {
 public:
  enum { NEXT_BUTTON_ID = 1, PREVIOUS_BUTTON_ID = 2, ESCAPE_BUTTON_ID = 3 };

  UiSlideShow(AppBase& application, int controlId, std::list<std::string> imageFiles, double x, double y,
              double z, double width, double height);
  virtual ~UiSlideShow();

  void render() override;
  // Shows each arrow only where there is a slide to go to.
  void refresh(unsigned int milliseconds) override;
  void keyPressed(char key) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void mouseMoved(double x, double y) override;
  void leftMouseButtonPressed(double x, double y) override;
  void leftMouseButtonReleased(double x, double y) override;
  void buttonClick(int controlId) override;

  unsigned int getNumberOfSlides() const;
  unsigned int getCurrentSlideIndex() const;
  UiButton* getNextButton() const { return _next_button; }
  UiButton* getPreviousButton() const { return _previous_button; }
  UiButton* getEscapeButton() const { return _escape_button; }

 protected:
  GphAnimatedTexture* _slides;
  GphRect* _rectangle;
  UiButton* _next_button;
  UiButton* _previous_button;
  UiButton* _escape_button;

 private:
  bool onFirstSlide() const;
  bool onLastSlide() const;
  void showNext();
  void showPrevious();
  void reportDone();
};

#endif
