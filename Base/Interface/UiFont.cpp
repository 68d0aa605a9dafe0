/*
 * Cuts each character's picture out of the sheet when it is first asked for and keeps it until the
 * font is destroyed. Widths come from the same pictures, so measuring a text also fills the cache.
 */
#include "UiFont.h"

#include "GphAnimatedTexture.h"
#include "UiIcon.h"
#include "UiText.h"

UiFont::UiFont(std::string name, std::string imageFile, bool transparent)
    : _name(name), _image_file(imageFile), _transparent(transparent) {}

UiFont::~UiFont() {
  for (auto& entry : _character_images) delete entry.second;
  _character_images.clear();
}

GphAnimatedTexture* UiFont::getCharacterImage(char c) {
  auto cached = _character_images.find(c);
  if (cached != _character_images.end()) return cached->second;
  int left = 0, top = 0, width = 0, height = 0;
  // Nothing is cached for a character without a rectangle, so the subclass is asked again each
  // time.
  if (getCharacterCoordinate(c, left, top, width, height) != 0) return nullptr;
  int offset = 0, advance = width;
  getCharacterAdvance(c, width, offset, advance);
  // With left 64, offset 3 and advance 10 the cell starts at 67 and is 10 pixels wide.
  GphAnimatedTexture* image =
      UiIcon::createSheetCell(_image_file, left + offset, top, advance, height, _transparent);
  _character_images[c] = image;
  return image;
}

int UiFont::getCharacterWidth(char c) {
  GphAnimatedTexture* image = getCharacterImage(c);
  return image != nullptr ? image->getLength() : 0;
}

void UiFont::getCharacterAdvance(char, int width, int& offset, int& advance) const {
  offset = 0;
  advance = width;
}

bool UiFont::drawsCharacter(char c) const {
  int left = 0, top = 0, width = 0, height = 0;
  return getCharacterCoordinate(c, left, top, width, height) == 0;
}

int UiFont::computeStringWidth(const std::string& text) {
  int width = 0;
  for (size_t at = 0; at < text.size();) width += getCharacterWidth(ui_text::drawnCharacter(text, at));
  return width;
}
