/*
 * Keeps a piece's picture and, when the piece is too big for its slot, a scaled mini picture, and
 * switches between them as the piece is shelved or taken out. fitToSlot() settles sizes and place,
 * and buildPictures() relies on them. The item owns both pictures, while the sprite's graphic
 * merely points at the one shown. A saved record holds only the index and the image name, and
 * Wardrobe turns those back into an item.
 */
#include "Item.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "GphAnimatedTexture.h"
#include "GphImage.h"
#include "GphRect.h"
#include "GphTexture.h"
#include "ShpCoord.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "Wardrobe.h"

namespace {

const double ITEM_DEPTH = -10.0;
const double FALL_START_SPEED = 200.0;
const double GRAVITY = 1600.0;

// A copy of a picture that owns a copy of its texture, so it stays valid
// whatever happens to the item it was copied from.
GphRect* copyPicture(const GphRect* source) {
  if (source == nullptr) return nullptr;
  GphAnimatedTexture* animation = nullptr;
  if (source->getAnimation() != nullptr)
    animation = SysAllocation::create<GphAnimatedTexture>(*source->getAnimation());
  ShpCoord location(source->getLocation());
  GphRect* copy = SysAllocation::create<GphRect>(source->getLength(), source->getWidth(), &location,
                                                 animation, true, GphObject::GRAPHIC_RECT);
  copy->setAlpha(source->getAlpha());
  return copy;
}

// Reads a length byte and that many bytes; false when the stream ends first.
bool readCountedText(std::istream& in, std::string& text) {
  // get() gives 0 to 255 or the end marker, so a length of 0 is a valid, empty text and not a
  // failure.
  int length = in.get();
  if (length == std::char_traits<char>::eof()) return false;
  text.assign(static_cast<size_t>(length), '\0');
  if (length > 0 && !in.read(&text[0], length)) return false;
  return true;
}

void writeCountedText(std::ofstream& out, const std::string& text) {
  // A longer text cannot be described by one length byte; the cut text is
  // then simply not found again when read back.
  size_t length = text.size() > 255 ? 255 : text.size();
  // The index 12 is stored as three bytes: the length 2, then '1' and '2'.
  out.put(static_cast<char>(length));
  out.write(text.data(), static_cast<std::streamsize>(length));
}

}  // namespace

Item::Item()
    : Sprite(),
      _index(0),
      _full_width(0),
      _full_height(0),
      _mini_width(0),
      _mini_height(0),
      _mini_graphic(nullptr),
      _full_graphic(nullptr),
      _anchored(false),
      _shelved(true),
      _falling(false),
      _fall_speed(0.0),
      _powerup(false) {}

Item::Item(const std::string& image_name, int index, int src_x, int src_y, double x, double y, int width,
           int height)
    : Item() {
  _index = index;
  _image_name = image_name;
  // This may move x and y into the slot, so it runs before the pictures are built there; width and
  // height still describe the full cell in the image.
  fitToSlot(width, height, true, x, y);
  buildPictures(image_name, src_x, src_y, x, y, width, height);
}

// Height is tested first, so a piece that is both too tall and too wide is scaled by its height
// alone: one twice as tall as MINI_SIZE and 60 wide gets a mini width of 30. A piece that needs no
// scaling keeps the x and y it was given.
void Item::fitToSlot(int width, int height, bool shrinkWide, double& x, double& y) {
  _full_width = width;
  _full_height = height;
  _mini_width = width;
  _mini_height = height;
  if (height > MINI_SIZE) {
    _mini_height = MINI_SIZE;
    // A very thin picture keeps a pixel, or the piece could not be seen or picked up.
    _mini_width = std::max(1, static_cast<int>(static_cast<double>(MINI_SIZE) / height * width));
    // Centres the narrowed picture across the slot.
    x = SLOT_X + (MINI_SIZE - _mini_width) / 2;
    y = SLOT_Y;
  } else if (shrinkWide && width > MINI_SIZE) {
    _mini_width = MINI_SIZE;
    _mini_height = std::max(1, static_cast<int>(static_cast<double>(MINI_SIZE) / width * height));
    x = SLOT_X;
    // World y grows upwards and y is the top edge, so half of the spare height is taken off to
    // centre the piece.
    y = SLOT_Y - (MINI_SIZE - _mini_height) / 2;
  }
}

// Item() nulls the picture pointers first, since assignment() starts by deleting them. During
// construction the virtual call reaches Item's own assignment(), so a derived class has to copy
// its own part.
Item::Item(const Item& other) : Item() { assignment(other); }

Item& Item::operator=(const Item& other) {
  if (this != &other) assignment(other);
  return *this;
}

Item::~Item() { deletePictures(); }

void Item::deletePictures() {
  delete _mini_graphic;
  delete _full_graphic;
  _mini_graphic = nullptr;
  _full_graphic = nullptr;
  // The sprite's graphic was one of the two just deleted and must not be left dangling.
  setGraphic(nullptr);
}

void Item::buildPictures(const std::string& image_path, int src_x, int src_y, double x, double y, int width,
                         int height) {
  deletePictures();
  setAnchor(SPRITE_ANCHOR_TOP_LEFT);
  setSize(_mini_height, _mini_width, false);

  GphAnimatedTexture* full_animation =
      SysAllocation::create<GphAnimatedTexture>(image_path, true, src_x, src_y, width, height, false);
  ShpCoord location(x, y, ITEM_DEPTH);
  _full_graphic = SysAllocation::create<GphRect>(_mini_width, _mini_height, &location, full_animation, true,
                                                 GphObject::GRAPHIC_RECT);
  // Stays the shown picture when no mini picture is made below.
  setGraphic(_full_graphic);

  GphTexture* frame = full_animation->getCurrentFrame();
  GphImage* image = frame != nullptr ? frame->getImage() : nullptr;
  if ((_mini_width != _full_width || _mini_height != _full_height) && image != nullptr) {
    // Takes the same side that fitToSlot() fitted: the height for a tall piece, otherwise the
    // width.
    double factor = _full_height > MINI_SIZE ? static_cast<double>(_mini_height) / height
                                             : static_cast<double>(_mini_width) / width;
    // When scale() hands back the same image, the cell is still at src_x, src_y; a new image is
    // used whole, from 0, 0.
    GphImage* scaled = image->scale(factor, src_x, src_y, width, height);
    if (scaled != nullptr) {
      // The texture takes over the reference that scale() handed us.
      GphTexture* mini_frame =
          scaled == image
              ? SysAllocation::create<GphTexture>(scaled, src_x, src_y, width, height, false)
              : SysAllocation::create<GphTexture>(scaled, 0, 0, static_cast<int>(scaled->getLength()),
                                                  static_cast<int>(scaled->getWidth()), false);
      GphAnimatedTexture* mini_animation = SysAllocation::create<GphAnimatedTexture>();
      mini_animation->addFrame(mini_frame);
      _mini_graphic = SysAllocation::create<GphRect>(_mini_width, _mini_height, &location, mini_animation,
                                                     true, GphObject::GRAPHIC_RECT);
      setGraphic(_mini_graphic);
    }
  }
  setPosition(x, y, ITEM_DEPTH);
}

int Item::initialize(const std::string& image_path, int src_x, int src_y, double x, double y, int width,
                     int height) {
  // Tested before anything changes, so a failed call leaves the item as it was.
  if (!SysSystem::doesFileExist(image_path)) {
    SYS_LOG("Failed to locate image file: " << image_path);
    return -1;
  }
  // Only tall pictures get a mini picture here; wide ones keep their size.
  fitToSlot(width, height, false, x, y);
  _shelved = true;
  buildPictures(image_path, src_x, src_y, x, y, width, height);
  return 0;
}

void Item::render() {
  if (getGraphic() != nullptr) Sprite::render();
}

int Item::save(std::ofstream& out) {
  char index_text[16];
  // The longest index, "-2147483648", needs 12 bytes with its end mark.
  std::snprintf(index_text, sizeof(index_text), "%d", _index);
  writeCountedText(out, index_text);
  writeCountedText(out, _image_name);
  return 0;
}

void Item::assignment(const Sprite& other) {
  // Without this test the next step would delete the very pictures that are to be copied.
  if (&other == this) return;
  deletePictures();
  Sprite::assignment(other);
  // The sprite's clone shares the other item's texture; we keep copies that
  // own theirs instead.
  delete getGraphic();
  setGraphic(nullptr);

  const Item* source = dynamic_cast<const Item*>(&other);
  // A sprite that is no Item passes on just its sprite part, and this item is left without a
  // picture.
  if (source == nullptr) return;
  _index = source->_index;
  _image_name = source->_image_name;
  _full_width = source->_full_width;
  _full_height = source->_full_height;
  _mini_width = source->_mini_width;
  _mini_height = source->_mini_height;
  _anchored = source->_anchored;
  _shelved = source->_shelved;
  _falling = source->_falling;
  _fall_speed = source->_fall_speed;
  _powerup = source->_powerup;

  _full_graphic = copyPicture(source->_full_graphic);
  _mini_graphic = copyPicture(source->_mini_graphic);
  // The source's pointers mean nothing for the copies, so the choice is carried over by asking
  // which of its two pictures it shows.
  bool showing_mini = source->_mini_graphic != nullptr && source->getGraphic() == source->_mini_graphic;
  setGraphic(showing_mini ? _mini_graphic : _full_graphic);
}

// Each step moves with the speed from before the step. Starting at 200, a step of 0.1 s moves the
// item up 20 and leaves a speed of 40; the next moves it up 4 and leaves -120, so from then on it
// drops.
void Item::refresh(unsigned int, double elapsed_seconds) {
  if (!_falling) return;
  double speed = _fall_speed;
  _fall_speed = speed - GRAVITY * elapsed_seconds;
  translate(0.0, speed * elapsed_seconds, 0.0);
}

void Item::anchor(double x, double y) {
  _anchored = true;
  setPosition(x, y, ITEM_DEPTH);
}

void Item::unanchor() { _anchored = false; }
bool Item::isAnchored() const { return _anchored; }

void Item::shelve(bool shelved) {
  _shelved = shelved;
  // Without two pictures there is nothing to swap, but the shelved state has been recorded all the
  // same.
  if (_mini_height == _full_height || _mini_graphic == nullptr || _full_graphic == nullptr) return;
  if (shelved) {
    // The hidden picture does not follow the item, so it is moved to the visible one's place
    // before it takes over.
    _mini_graphic->moveTo(_full_graphic->getLocation());
    setGraphic(_mini_graphic);
    setSize(_mini_height, _mini_width, false);
  } else {
    _full_graphic->moveTo(_mini_graphic->getLocation());
    setGraphic(_full_graphic);
    setSize(_full_height, _full_width, false);
  }
}

bool Item::isShelved() const { return _shelved; }
int Item::getMiniWidth() const { return _mini_width; }
int Item::getMiniHeight() const { return _mini_height; }
int Item::getFullWidth() const { return _full_width; }
int Item::getFullHeight() const { return _full_height; }

// x and y are the top left corner and y grows upwards, so an item at y 500 with a height of 30
// covers 470 to 500, edges included. The size is the current one, so a shelved piece is hit by its
// mini size.
bool Item::contains(double x, double y) const {
  double left = getX();
  double top = getY();
  return x >= left && x <= left + getWidth() && y <= top && y >= top - getHeight();
}

void Item::fall() {
  _falling = true;
  // A positive speed points up, so the item hops before it drops.
  _fall_speed = FALL_START_SPEED;
}

bool Item::isFalling() const { return _falling; }
double Item::getFallSpeed() const { return _fall_speed; }

bool Item::matches(const std::string& image_name, int index) const {
  return _image_name == image_name && _index == index;
}

bool Item::isPowerup() const { return _powerup; }
int Item::getIndex() const { return _index; }
const std::string& Item::getImageName() const { return _image_name; }

// With use_catalog_instance the caller gets the very object that Wardrobe returned, otherwise a
// new clone that the caller owns. A null result means a short record, a bad index or an item
// Wardrobe did not return.
Item* Item::retrieve(std::istream& in, bool use_catalog_instance) {
  std::string index_text, image_name;
  if (!readCountedText(in, index_text) || !readCountedText(in, image_name)) {
    SYS_LOG("ERROR! Item record ends early");
    return nullptr;
  }
  int index = 0;
  // An empty index text counts as index 0.
  if (!index_text.empty()) {
    // strtol() sets errno on overflow but does not clear it on success, so an old ERANGE would
    // make a good index look bad.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(index_text.c_str(), &end, 10);
    if (end == index_text.c_str() || errno == ERANGE || value < -2147483647L || value > 2147483647L) {
      SYS_LOG("ERROR! Item record has a bad index: " << index_text);
      return nullptr;
    }
    index = static_cast<int>(value);
  }

  Item* item = Wardrobe::retrieveItem(image_name, index);
  if (item == nullptr || use_catalog_instance) return item;
  // clone() copies through the dynamic type, so the copy behaves like the original.
  return item->clone();
}
