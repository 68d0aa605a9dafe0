#include "UiTextBox.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "GphWindow.h"
#include "SndSoundEffect.h"
#include "UiFont.h"
#include "UiIcon.h"
#include "UiText.h"

namespace {

const int BLINK_PERIOD = 500;
// Where the cursor of an empty left-justified box stands, from the margin.
const double EMPTY_TEXT_OFFSET = 15.0;
// Gap between the cursor bar and the character beside it.
const double CURSOR_GAP = 2.0;
const double TEXT_DEPTH = -10.0;
// The refusal flash: a frame this thick just inside the box, and the cursor,
// in this colour.
const double FRAME_THICKNESS = 3.0;
const float REFUSAL_RED = 0.93f, REFUSAL_GREEN = 0.16f, REFUSAL_BLUE = 0.28f;
// A cut text ends in this many periods.
const int CUT_MARKS = 3;

// Latin-1 upper case: the accented small letters sit 32 codes above their
// capitals; the sharp s and y with diaeresis have no Latin-1 capital.
unsigned int toUpper(unsigned int c) {
  if (c < 0x80) return static_cast<unsigned int>(std::toupper(static_cast<int>(c)));
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  return c;
}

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
      _upper_case_only(false),
      _refusal_time(0),
      _frame_edges{} {
  setPosition(x, y, z);
  setSize(height, width, true);
  ShpCoord origin(0.0, 0.0, TEXT_DEPTH);
  _character_rectangle = new GphRect(32.0, 32.0, &origin, nullptr, false);
  _cursor_rectangle = new GphRect(4.0, 32.0, &origin, nullptr, false);
  _cursor_rectangle->setColor(1.0f, 1.0f, 1.0f);
  for (GphRect*& edge : _frame_edges) {
    edge = new GphRect(FRAME_THICKNESS, FRAME_THICKNESS, &origin, nullptr, false);
    edge->setColor(REFUSAL_RED, REFUSAL_GREEN, REFUSAL_BLUE);
  }
}

UiTextBox::~UiTextBox() {
  // The character images belong to the font.
  _cursor_rectangle->setAnimation(nullptr);
  _character_rectangle->setAnimation(nullptr);
  for (GphRect* edge : _frame_edges) delete edge;
  delete _cursor_rectangle;
  delete _character_rectangle;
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
  if (_blink_time > BLINK_PERIOD) {
    _blink_time -= BLINK_PERIOD;
    _cursor_hidden = !_cursor_hidden;
  }
  if (_refusal_time > 0)
    _refusal_time -= static_cast<int>(std::min(milliseconds, static_cast<unsigned int>(_refusal_time)));
}

unsigned int UiTextBox::millisecondsUntilChange() const {
  unsigned int due = UiControl::millisecondsUntilChange();
  if (!isVisible()) return due;
  if (_refusal_time > 0) due = std::min(due, static_cast<unsigned int>(_refusal_time));
  if (_read_only || !hasFocus()) return due;
  // refresh() turns the cursor over once the sum passes the period.
  if (_blink_time > BLINK_PERIOD) return 0;
  return std::min(due, static_cast<unsigned int>(BLINK_PERIOD + 1 - _blink_time));
}

GphAnimatedTexture* UiTextBox::imageFor(char c) {
  if (_font == nullptr) return nullptr;
  GphAnimatedTexture* image = _font->getCharacterImage(c);
  return image != nullptr ? image : _font->getCharacterImage(' ');
}

int UiTextBox::widthOf(char c) { return _font != nullptr ? _font->getCharacterWidth(c) : 0; }

int UiTextBox::length() const { return static_cast<int>(ui_text::characterCount(_contents)); }

void UiTextBox::setCursorPositionAtEnd() { _cursor_position = length(); }

double UiTextBox::computeStartPosition(double totalWidth, double firstWidth) {
  const bool noText = _contents.empty();
  const double firstHalf = firstWidth / 2.0;
  switch (_justification) {
    case UI_TEXT_JUSTIFY_RIGHT:
      return noText ? _box_right - _margin : _box_right - _margin - totalWidth + firstHalf;
    case UI_TEXT_JUSTIFY_CENTER:
      return noText ? _box_x : _box_x - std::floor(totalWidth / 2.0) + firstHalf;
    case UI_TEXT_JUSTIFY_LEFT:
    default:
      return noText ? _box_left + _margin + EMPTY_TEXT_OFFSET : _box_left + _margin + firstHalf;
  }
}

void UiTextBox::fit(double& scale, int& shown) {
  scale = 1.0;
  shown = length();
  if (_font == nullptr) return;
  // The whole box: the play screen's counters are narrower than their
  // margins allow and have always drawn into them.
  const double inner = _box_width;
  const int total = _font->computeStringWidth(_contents);
  if (inner <= 0.0 || total <= inner) return;
  scale = std::max(MIN_TEXT_SCALE, inner / total);
  if (total * scale <= inner) return;
  // Even at the smallest size it is too wide: as many characters as leave
  // room for the marks that say the text goes on.
  const double room = inner / scale - CUT_MARKS * widthOf('.');
  double width = 0.0;
  shown = 0;
  for (size_t at = 0; at < _contents.size(); ++shown) {
    const int w = widthOf(ui_text::drawnCharacter(_contents, at));
    if (width + w > room) break;
    width += w;
  }
}

double UiTextBox::getTextScale() {
  double scale = 1.0;
  int shown = 0;
  fit(scale, shown);
  return scale;
}

int UiTextBox::countDrawnCharacters() {
  std::vector<GphAnimatedTexture*> images;
  std::vector<double> centres;
  double cursorX = 0.0;
  layOut(images, centres, cursorX);
  return static_cast<int>(images.size());
}

void UiTextBox::computeLayout(std::vector<double>& characterCentres, double& cursorX) {
  std::vector<GphAnimatedTexture*> images;
  // This is the layout render() uses, with the images thrown away, so the two agree.
  layOut(images, characterCentres, cursorX);
}

// Characters touch: each starts where the one before it ends.
void UiTextBox::layOut(std::vector<GphAnimatedTexture*>& images, std::vector<double>& centres,
                       double& cursorX) {
  images.clear();
  centres.clear();
  double scale = 1.0;
  int shown = 0;
  fit(scale, shown);
  const int count = length();
  const int marks = shown < count ? CUT_MARKS : 0;
  // The drawn width, and the first character's, decide where the text starts.
  double total = 0.0, first = 0.0;
  size_t at = 0;
  for (int i = 0; i < shown + marks; ++i) {
    const char c = i < shown ? ui_text::drawnCharacter(_contents, at) : '.';
    const double w = widthOf(c) * scale;
    if (i == 0) first = w;
    total += w;
  }
  // Fitted text fills the box exactly, margins and all.
  double edge = computeStartPosition(total, first) - first / 2.0;
  if (scale < 1.0) {
    edge = _justification == UI_TEXT_JUSTIFY_LEFT    ? _box_left
           : _justification == UI_TEXT_JUSTIFY_RIGHT ? _box_right - total
                                                     : _box_x - total / 2.0;
  }
  bool markPlaced = false;
  at = 0;
  for (int i = 0; i < shown + marks; ++i) {
    if (i == _cursor_position) {
      cursorX = edge - CURSOR_GAP;
      markPlaced = true;
    }
    const char c = i < shown ? ui_text::drawnCharacter(_contents, at) : '.';
    GphAnimatedTexture* image = imageFor(c);
    if (image == nullptr) continue;
    const double w = image->getLength() * scale;
    images.push_back(image);
    centres.push_back(edge + w / 2.0);
    edge += w;
  }
  if (!markPlaced) cursorX = edge + CURSOR_GAP;
}

bool UiTextBox::isCursorDrawn() const { return !_read_only && !_cursor_hidden && hasFocus(); }

void UiTextBox::render() {
  if (!isVisible()) return;
  UiIcon* background = isHighlighted() ? _highlight_icon : _normal_icon;
  if (background != nullptr) background->render();
  double cursorX = 0.0;
  layOut(_drawn_images, _drawn_centres, cursorX);
  const double scale = getTextScale();
  for (size_t i = 0; i < _drawn_images.size(); ++i) {
    GphAnimatedTexture* image = _drawn_images[i];
    _character_rectangle->setAnimation(image);
    _character_rectangle->moveTo(ShpCoord(_drawn_centres[i], _box_y, TEXT_DEPTH));
    _character_rectangle->setLength(image->getLength() * scale);
    _character_rectangle->setWidth(image->getWidth() * scale);
    _character_rectangle->render();
  }
  if (isCursorDrawn()) {
    if (isRefusalShown()) {
      _cursor_rectangle->setColor(REFUSAL_RED, REFUSAL_GREEN, REFUSAL_BLUE);
    } else {
      _cursor_rectangle->setColor(1.0f, 1.0f, 1.0f);
    }
    _cursor_rectangle->moveTo(ShpCoord(cursorX, _box_y, TEXT_DEPTH));
    renderPlain(*_cursor_rectangle);
  }
  if (isRefusalShown()) renderRefusal();
}

void UiTextBox::renderRefusal() {
  const double half = FRAME_THICKNESS / 2.0;
  const double top = _box_y + _box_height / 2.0 - half, bottom = _box_y - _box_height / 2.0 + half;
  const struct {
    double x, y, length, width;
  } edges[] = {
      {_box_x, top, _box_width, FRAME_THICKNESS},
      {_box_x, bottom, _box_width, FRAME_THICKNESS},
      {_box_left + half, _box_y, FRAME_THICKNESS, _box_height},
      {_box_right - half, _box_y, FRAME_THICKNESS, _box_height},
  };
  for (int i = 0; i < 4; ++i) {
    _frame_edges[i]->moveTo(ShpCoord(edges[i].x, edges[i].y, TEXT_DEPTH));
    _frame_edges[i]->setLength(edges[i].length);
    _frame_edges[i]->setWidth(edges[i].width);
    renderPlain(*_frame_edges[i]);
  }
}

void UiTextBox::renderPlain(GphRect& plain) {
  // A plain rectangle draws in the current colour: make it its own.
  const float* colour = plain.getUpperLeftColor();
  if (GphWindow* window = GphWindow::instance())
    window->setCurrentColor(colour[0], colour[1], colour[2], plain.getAlpha());
  plain.render();
}

void UiTextBox::refuse() { _refusal_time = REFUSAL_FLASH_MILLISECONDS; }

void UiTextBox::finishEditing() {
  // Focus is dropped before the parent is told, so a focus the parent sets in its handler is not
  // undone.
  setFocus(false);
  if (_parent != nullptr) _parent->textBoxChanged(getControlId(), _contents);
}

void UiTextBox::insertCharacter(char c) {
  unsigned int character = static_cast<unsigned char>(c);
  if (_upper_case_only) character = toUpper(character);
  const std::string piece = character == 0 ? std::string() : ui_text::encode(character);
  if (length() >= MAX_TEXT_LENGTH) {
    refuse();
    return;
  }
  const char drawn = static_cast<char>(character);
  if (_font != nullptr &&
      _font->computeStringWidth(_contents) + _font->getCharacterWidth(drawn) > getWidth() - 2.0 * _margin) {
    refuse();
    return;
  }
  // A cursor left beyond the end by setText() appends and comes back to the end.
  const int at = std::max(0, std::min(_cursor_position, length()));
  _contents.insert(ui_text::byteOffset(_contents, at), piece);
  _cursor_position = at + 1;
}

void UiTextBox::keyPressed(char key) {
  const int code = static_cast<unsigned char>(key);
  switch (code) {
    case 8:
      if (_cursor_position > 0 && !_contents.empty()) {
        // Beyond the end this only walks the cursor back towards the text.
        if (_cursor_position - 1 < length()) eraseCharacter(_cursor_position - 1);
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
  // never enter the text; 22 is taken like a printable byte. Delete and the
  // Latin-1 control codes are refused, and so is a character the font would
  // only show as a blank.
  if (code < 32 && code != 22) return;
  if (code == 127 || (code >= 0x80 && code < 0xA0) || (_font != nullptr && !_font->drawsCharacter(key))) {
    refuse();
    return;
  }
  insertCharacter(key);
}

void UiTextBox::eraseCharacter(int index) {
  const size_t from = ui_text::byteOffset(_contents, index);
  _contents.erase(from, ui_text::byteOffset(_contents, index + 1) - from);
}

void UiTextBox::extendedKeyPressed(std_extended_key_type key) {
  const int length = this->length();
  switch (key) {
    case STD_KEY_LEFT:
      if (_cursor_position > 0) --_cursor_position;
      break;
    case STD_KEY_RIGHT:
      if (_cursor_position < length) ++_cursor_position;
      break;
    case STD_KEY_DELETE:
      if (_cursor_position >= 0 && _cursor_position < length) eraseCharacter(_cursor_position);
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
