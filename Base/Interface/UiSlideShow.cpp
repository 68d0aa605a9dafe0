/*
 * Steps through the frames of one animated texture, whose current frame index is the only record
 * of where the show stands. Arrow keys call the step functions directly, while the on-screen
 * arrows reach them through buttonClick(). Neither path touches the arrows' visibility, which
 * catches up on the next refresh(). Leaving is only reported to the parent; the show does not hide
 * or rewind itself.
 */
#include "UiSlideShow.h"

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "GphTexture.h"
#include "UiButton.h"

namespace {

// The buttons sit at these fixed places whatever position and size the show is given.
const double BUTTON_WIDTH = 64.0;
const double BUTTON_HEIGHT = 32.0;
const double BUTTON_Y = -308.0;
const double BUTTON_DEPTH = -10.0;
const double ARROW_X = 303.0;

void showWhen(UiButton* button, bool shown) {
  if (shown) {
    button->show();
    button->enable();
  } else {
    button->hide();
    button->disable();
  }
}

}  // namespace

UiSlideShow::UiSlideShow(AppBase& application, int controlId, std::list<std::string> imageFiles, double x,
                         double y, double z, double width, double height)
    : UiControl(application, controlId),
      _slides(new GphAnimatedTexture()),
      _rectangle(nullptr),
      _next_button(nullptr),
      _previous_button(nullptr),
      _escape_button(nullptr) {
  setPosition(x, y, z);
  // Height comes first here, while GphRect below takes the width first.
  setSize(height, width, true);
  for (const std::string& file : imageFiles) _slides->addFrame(new GphTexture(file, true, false));
  ShpCoord centre(x, y, z);
  _rectangle = new GphRect(width, height, &centre, _slides, true);
  setGraphic(_rectangle);

  _next_button = new UiButton(application, NEXT_BUTTON_ID, "right_arrow.pcx", "right_arrow_lit.pcx", ARROW_X,
                              BUTTON_Y, BUTTON_DEPTH, BUTTON_WIDTH, BUTTON_HEIGHT, true);
  _previous_button = new UiButton(application, PREVIOUS_BUTTON_ID, "left_arrow.pcx", "left_arrow_lit.pcx",
                                  -ARROW_X, BUTTON_Y, BUTTON_DEPTH, BUTTON_WIDTH, BUTTON_HEIGHT, true);
  _escape_button = new UiButton(application, ESCAPE_BUTTON_ID, "escape_button.pcx", "escape_button_lit.pcx",
                                0.0, BUTTON_Y, BUTTON_DEPTH, BUTTON_WIDTH, BUTTON_HEIGHT, true);
  addChild(_next_button);
  addChild(_previous_button);
  addChild(_escape_button);
  if (imageFiles.size() == 1) {
    _next_button->hide();
    _previous_button->hide();
  }
}

UiSlideShow::~UiSlideShow() {
  UiButton** buttons[] = {&_next_button, &_previous_button, &_escape_button};
  for (UiButton** button : buttons) {
    // A button must leave the child list before it is deleted, because the base destructor still
    // detaches whatever children remain.
    removeChild(*button);
    delete *button;
    *button = nullptr;
  }
  // The base part outlives this body, so it must not keep a pointer to the deleted rectangle.
  setGraphic(nullptr);
  delete _rectangle;
}

unsigned int UiSlideShow::getNumberOfSlides() const { return _slides->getNumberOfFrames(); }

unsigned int UiSlideShow::getCurrentSlideIndex() const { return _slides->getCurrentFrameIndex(); }

bool UiSlideShow::onFirstSlide() const { return getCurrentSlideIndex() == 0; }

// Without slides the show is at both ends at once.
bool UiSlideShow::onLastSlide() const { return getCurrentSlideIndex() + 1 >= getNumberOfSlides(); }

// Stops at the end instead of wrapping: with three slides, index 2 gives 2 + 1 >= 3 and nothing
// moves.
void UiSlideShow::showNext() {
  if (!onLastSlide()) _slides->setCurrentFrameIndex(getCurrentSlideIndex() + 1);
}

// The check also keeps the unsigned index from going below 0.
void UiSlideShow::showPrevious() {
  if (!onFirstSlide()) _slides->setCurrentFrameIndex(getCurrentSlideIndex() - 1);
}

void UiSlideShow::reportDone() {
  if (_parent != nullptr && isEnabled()) _parent->slideshowDone(getControlId());
}

void UiSlideShow::render() {
  if (isVisible()) UiControl::render();
}

void UiSlideShow::refresh(unsigned int milliseconds) {
  // Both arrows are set anew on each refresh, so a show() or hide() from elsewhere lasts only
  // until the next one. A single slide is first and last at once and hides both.
  showWhen(_next_button, !onLastSlide());
  showWhen(_previous_button, !onFirstSlide());
  UiControl::refresh(milliseconds);
}

void UiSlideShow::keyPressed(char key) {
  if (key == 27) reportDone();
}

void UiSlideShow::extendedKeyPressed(std_extended_key_type key) {
  if (key == STD_KEY_LEFT) showPrevious();
  if (key == STD_KEY_RIGHT) showNext();
}

void UiSlideShow::mouseMoved(double x, double y) {
  if (!isVisible() || !isEnabled()) return;
  // All three are told, not just the one under the pointer, so that the button the pointer has
  // left can drop its highlight.
  _next_button->mouseMoved(x, y);
  _previous_button->mouseMoved(x, y);
  _escape_button->mouseMoved(x, y);
}

// The show's own buttons pair press and release as the window's do.
void UiSlideShow::leftMouseButtonPressed(double x, double y) {
  // Old marks go first, even when the show is hidden or disabled, so a press whose release never
  // arrived cannot pair with a later one.
  for (UiControl* child : _children) child->setLeftPressed(false);
  if (!isVisible() || !isEnabled()) return;
  UiControl* child = findChildAtCoordinate(x, y);
  if (child == nullptr) return;
  child->setLeftPressed(true);
  child->leftMouseButtonPressed(x, y);
}

void UiSlideShow::leftMouseButtonReleased(double x, double y) {
  UiControl* child = isVisible() && isEnabled() ? findChildAtCoordinate(x, y) : nullptr;
  if (child != nullptr && isLeftPressed()) child->leftMouseButtonReleased(x, y);
  // Cleared only after the release is passed on, so the child still finds its own mark while
  // handling it.
  for (UiControl* each : _children) each->setLeftPressed(false);
}

// These ids reach only the show, as the buttons' direct parent, so they may repeat ids used
// elsewhere in the window.
void UiSlideShow::buttonClick(int controlId) {
  switch (controlId) {
    case NEXT_BUTTON_ID:
      showNext();
      break;
    case PREVIOUS_BUTTON_ID:
      showPrevious();
      break;
    case ESCAPE_BUTTON_ID:
      reportDone();
      break;
    default:
      break;
  }
}
