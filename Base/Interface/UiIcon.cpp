/*
 * Shows a whole picture, or one cell cut from a sheet, on a rectangle the size of the control.
 * Both constructors make a texture and pass it to build(), which creates the rectangle and
 * attaches it as the sprite's graphic.
 */
#include "UiIcon.h"

#include "GphAnimatedTexture.h"
#include "GphImage.h"
#include "GphRect.h"
#include "GphTexture.h"

UiIcon::UiIcon(AppBase& application, int controlId, std::string image, double x, double y, double z,
               double width, double height, bool transparent)
    : UiControl(application, controlId), _texture(nullptr), _rectangle(nullptr) {
  build(new GphAnimatedTexture(image, transparent, false), x, y, z, width, height);
}

UiIcon::UiIcon(AppBase& application, int controlId, std::string image, int left, int top, int frameWidth,
               int frameHeight, double x, double y, double z, double width, double height,
               sprite_anchor_type anchor, bool transparent)
    : UiControl(application, controlId), _texture(nullptr), _rectangle(nullptr) {
  // Set before build(), which places the rectangle according to the anchor.
  setAnchor(anchor);
  build(createSheetCell(image, left, top, frameWidth, frameHeight, transparent), x, y, z, width, height);
}

UiIcon::~UiIcon() {
  // Detaches the rectangle first, so the base destructors never see a deleted graphic.
  setGraphic(nullptr);
  delete _rectangle;
}

void UiIcon::build(GphAnimatedTexture* texture, double x, double y, double z, double width, double height) {
  _texture = texture;
  _rectangle = new GphRect(width, height, nullptr, _texture, true);
  // Must precede the size and position calls, because those carry along only an attached graphic.
  // The false below keeps a picture of 100 by 40 from becoming square.
  setGraphic(_rectangle);
  setSize(height, width, false);
  setPosition(x, y, z);
}

// The caller receives a new one-frame texture, never null; UiFont deletes the ones it caches.
GphAnimatedTexture* UiIcon::createSheetCell(const std::string& image, int left, int top, int width,
                                            int height, bool transparent) {
  GphImage* sheet = GphImage::instance(image, transparent);
  GphAnimatedTexture* cell = new GphAnimatedTexture();
  if (sheet == nullptr) {
    // The texture layer logs the missing picture and leaves the frame
    // without an image; the cell keeps its size.
    cell->addFrame(new GphTexture(nullptr, left, 0, width, height, false));
    return cell;
  }
  // Textures count rows from the bottom of the image.
  const int bottom = static_cast<int>(sheet->getWidth()) - top - height;
  cell->addFrame(new GphTexture(sheet, left, bottom, width, height, false));
  return cell;
}
