/*
 * Edits a line of text through a cursor index and lays it out afresh each time it is drawn.
 * Editing keys change the string and the index; layOut() turns both into character centres and a
 * cursor x for render(). The index may lie outside the text after setText() or
 * setCursorPosition(), so code that indexes the string with it checks or clamps first. The box
 * never takes the focus itself: a click or Enter only tells the parent, while Tab, Escape or Enter
 * ends an edit and hands the text over.
 */
#include "UiTextBox.h"

#include <algorithm>
#include <cctype>

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "SndSoundEffect.h"
#include "UiFont.h"
#include "UiIcon.h"

namespace {

const int BLINK_PERIOD = 500;
// Where the cursor of an empty left-justified box stands, from the margin.
const double EMPTY_TEXT_OFFSET = 15.0;
// Pen step after a character that cannot be drawn at all.
const double MISSING_CHARACTER_STEP = 30.0;
// Gap between the cursor bar and the character beside it.
const double CURSOR_GAP = 2.0;
const double TEXT_DEPTH = -10.0;

UiIcon* createBackground(AppBase& application, int controlId, const std::string& image, double x, double y,
                         double z, double width, double height) {
  if (image.empty()) return nullptr;
  return new UiIcon(application, controlId, image, x, y, z, width, height, false);
}

}  // namespace

UiTextBox::UiTextBox(AppBase& application, int controlId, std::string normalImage, std::string highlightImage,
                     double x, double y, double z, double width, double height, UiFont* font,
                     std::string text, UiTextBox::ui_text_justification_type justification, bool readOnly)
    : UiControl(application, controlId),
      _font(font),
      _contents(text),
      _justification(justification),
      _read_only(readOnly),
      _cursor_position(0),
      _character_rectangle(nullptr),
      _cursor_rectangle(nullptr),
      _normal_icon(createBackground(application, controlId, normalImage, x, y, z, width, height)),
      _highlight_icon(createBackground(application, controlId, highlightImage, x, y, z, width, height)),
      _click_sound(SndSoundEffect::instance("menu_item_click1.ogg")),
      _box_x(x),
      _box_y(y),
      _box_width(width),
      _box_height(height),
      _box_left(x - width / 2.0),
      _box_right(x + width / 2.0),
      _margin(5.0),
      _cursor_hidden(false),
      _blink_time(0),
      _upper_case_only(false) {
  setPosition(x, y, z);
  setSize(height, width, true);
  ShpCoord origin(0.0, 0.0, TEXT_DEPTH);
  // One rectangle serves every character; render() gives it each image and size in turn, so 32 by
  // 32 is only a start.
  _character_rectangle = new GphRect(32.0, 32.0, &origin, nullptr, false);
  _cursor_rectangle = new GphRect(4.0, 32.0, &origin, nullptr, false);
  _cursor_rectangle->setColor(1.0f, 1.0f, 1.0f);
}

UiTextBox::~UiTextBox() {
  // The character images belong to the font.
  _cursor_rectangle->setAnimation(nullptr);
  _character_rectangle->setAnimation(nullptr);
  delete _cursor_rectangle;
  delete _character_rectangle;
  // The instance() call in the constructor is matched by release() here, not by delete.
  SndSoundEffect::release(_click_sound);
  delete _highlight_icon;
  delete _normal_icon;
}

void UiTextBox::setPosition(double x, double y, double z) {
  _box_x = x;
  _box_y = y;
  _box_left = x - _box_width / 2.0;
  _box_right = x + _box_width / 2.0;
  Sprite::setPosition(x, y, z);
}

void UiTextBox::refresh(unsigned int milliseconds) {
  // Frame steps are small (the loop caps them); the cap only keeps the sum
  // from overflowing.
  _blink_time += static_cast<int>(std::min(milliseconds, 1000000u));
  // The remainder is carried over: 490 ms plus a 20 ms step makes 510, which toggles the cursor
  // and leaves 10. A call toggles at most once, so a 1200 ms step from zero leaves 700 and the
  // next call toggles again.
  if (_blink_time > BLINK_PERIOD) {
    _blink_time -= BLINK_PERIOD;
    _cursor_hidden = !_cursor_hidden;
  }
}

GphAnimatedTexture* UiTextBox::imageFor(char c) {
  if (_font == nullptr) return nullptr;
  GphAnimatedTexture* image = _font->getCharacterImage(c);
  return image != nullptr ? image : _font->getCharacterImage(' ');
}

int UiTextBox::widthOf(char c) { return _font != nullptr ? _font->getCharacterWidth(c) : 0; }

double UiTextBox::computeStartPosition(int totalWidth) {
  const bool noText = _contents.empty();
  // The result is the centre of the first character, not its left edge, hence half its width.
  const double firstHalf = noText ? 0.0 : widthOf(_contents[0]) / 2.0;
  switch (_justification) {
    case UI_TEXT_JUSTIFY_RIGHT:
      // Right edge 300, margin 5, total width 60 and a first character 20 wide give 245, so the
      // text spans 235 to 295.
      return noText ? _box_right - _margin : _box_right - _margin - totalWidth + firstHalf;
    case UI_TEXT_JUSTIFY_CENTER:
      return noText ? _box_x : _box_x - (totalWidth / 2) + firstHalf;
    case UI_TEXT_JUSTIFY_LEFT:
    default:
      return noText ? _box_left + _margin + EMPTY_TEXT_OFFSET : _box_left + _margin + firstHalf;
  }
}

void UiTextBox::computeLayout(std::vector<double>& characterCentres, double& cursorX) {
  std::vector<GphAnimatedTexture*> images;
  // This is the layout render() uses, with the images thrown away, so the two agree.
  layOut(images, characterCentres, cursorX);
}

// The pen is the centre of the next character; characters touch.
void UiTextBox::layOut(std::vector<GphAnimatedTexture*>& images, std::vector<double>& centres,
                       double& cursorX) {
  images.clear();
  centres.clear();
  const int length = static_cast<int>(_contents.size());
  const int totalWidth = _font != nullptr ? _font->computeStringWidth(_contents) : 0;
  double pen = computeStartPosition(totalWidth);
  // Applies until the first character with an image sets a step of its own.
  double step = MISSING_CHARACTER_STEP;
  bool markPlaced = false;
  double mark = pen;
  for (int i = 0; i < length; ++i) {
    if (i == _cursor_position) {
      mark = pen;
      markPlaced = true;
    }
    GphAnimatedTexture* image = imageFor(_contents[i]);
    if (image != nullptr) {
      images.push_back(image);
      centres.push_back(pen);
      step = image->getLength() / 2.0;
      // From centre to centre is half of each neighbour: widths 20 and 10 move the pen 15. After
      // the last character only its own half is added, which leaves the pen at the text's right
      // edge.
      if (i + 1 < length) step += widthOf(_contents[i + 1]) / 2.0;
    }
    pen += step;
  }
  // Reached when the cursor is at the end, beyond it or negative; each case puts it after the last
  // character.
  if (!markPlaced) mark = pen;
  const bool inFrontOfCharacter = _cursor_position >= 0 && _cursor_position < length;
  if (inFrontOfCharacter) {
    // Here mark is the character's centre: centre 115 and width 20 put the cursor at 115 - 10 - 2
    // = 103.
    cursorX = mark - widthOf(_contents[_cursor_position]) / 2.0 - CURSOR_GAP;
  } else {
    cursorX = mark + CURSOR_GAP;
  }
}

bool UiTextBox::isCursorDrawn() const { return !_read_only && !_cursor_hidden && hasFocus(); }

void UiTextBox::render() {
  if (!isVisible()) return;
  UiIcon* background = isHighlighted() ? _highlight_icon : _normal_icon;
  if (background != nullptr) background->render();
  double cursorX = 0.0;
  layOut(_drawn_images, _drawn_centres, cursorX);
  for (size_t i = 0; i < _drawn_images.size(); ++i) {
    GphAnimatedTexture* image = _drawn_images[i];
    _character_rectangle->setAnimation(image);
    _character_rectangle->moveTo(ShpCoord(_drawn_centres[i], _box_y, TEXT_DEPTH));
    _character_rectangle->setLength(image->getLength());
    _character_rectangle->setWidth(image->getWidth());
    _character_rectangle->render();
  }
  if (isCursorDrawn()) {
    _cursor_rectangle->moveTo(ShpCoord(cursorX, _box_y, TEXT_DEPTH));
    _cursor_rectangle->render();
  }
}

void UiTextBox::finishEditing() {
  // Focus is dropped before the parent is told, so a focus the parent sets in its handler is not
  // undone.
  setFocus(false);
  if (_parent != nullptr) _parent->textBoxChanged(getControlId(), _contents);
}

void UiTextBox::insertCharacter(char c) {
  // Done before the width test, which must measure the character that will be stored. The unsigned
  // char cast is needed because toupper() is undefined for negative values other than EOF.
  if (_upper_case_only) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (static_cast<int>(_contents.size()) >= MAX_TEXT_LENGTH) return;
  // The text must fit between the margins: a box 200 wide has room for 190, so text of 180 takes a
  // character of 10 but not one of 11.
  if (_font != nullptr &&
      _font->computeStringWidth(_contents) + _font->getCharacterWidth(c) > getWidth() - 2.0 * _margin) {
    return;
  }
  // A cursor left beyond the end by setText() appends and comes back to the end.
  const int length = static_cast<int>(_contents.size());
  const int at = std::max(0, std::min(_cursor_position, length));
  _contents.insert(static_cast<size_t>(at), 1, c);
  _cursor_position = at + 1;
}

void UiTextBox::keyPressed(char key) {
  // Where char is signed, bytes from 128 up would be negative and be dropped by the test against
  // 32 below.
  const int code = static_cast<unsigned char>(key);
  switch (code) {
    case 8:
      if (_cursor_position > 0 && !_contents.empty()) {
        // Beyond the end this only walks the cursor back towards the text.
        const size_t removed = static_cast<size_t>(_cursor_position - 1);
        // Cursor 5 in "abc" gives index 4, past the text, so nothing is erased and the cursor
        // becomes 4.
        if (removed < _contents.size()) _contents.erase(removed, 1);
        --_cursor_position;
      }
      return;
    case 9:
    case 27:
      finishEditing();
      return;
    case 10:
    case 13:
      if (_parent == nullptr) return;
      // Enter works as a toggle: it ends an edit in progress, or sends the parent the same call as
      // a click.
      if (hasFocus()) {
        finishEditing();
      } else {
        _parent->textBoxClick(getControlId());
      }
      return;
    default:
      break;
  }
  // Control codes (and 0, which keys without a character of their own send)
  // never enter the text; 22 is taken like a printable byte.
  if (code < 32 && code != 22) return;
  insertCharacter(key);
}

void UiTextBox::extendedKeyPressed(std_extended_key_type key) {
  const int length = static_cast<int>(_contents.size());
  switch (key) {
    case STD_KEY_LEFT:
      if (_cursor_position > 0) --_cursor_position;
      break;
    case STD_KEY_RIGHT:
      if (_cursor_position < length) ++_cursor_position;
      break;
    case STD_KEY_DELETE:
      // The cursor stays put and so stands before the following character; at the end there is
      // nothing to remove.
      if (_cursor_position >= 0 && _cursor_position < length)
        _contents.erase(static_cast<size_t>(_cursor_position), 1);
      break;
    case STD_KEY_HOME:
      _cursor_position = 0;
      break;
    case STD_KEY_END:
      _cursor_position = length;
      break;
    default:
      break;
  }
}

void UiTextBox::mouseMoved(double x, double y) {
  const bool inside = _box_x - _box_width / 2.0 <= x && x <= _box_x + _box_width / 2.0 &&
                      _box_y - _box_height / 2.0 <= y && y <= _box_y + _box_height / 2.0;
  updateHighlight(inside);
}

void UiTextBox::leftMouseButtonReleased(double, double) {
  // A focused box ignores clicks: the mouse does not place the cursor.
  if (!isEnabled() || _parent == nullptr || hasFocus()) return;
  restartSound(_click_sound);
  _parent->textBoxClick(getControlId());
}
