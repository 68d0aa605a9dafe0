#ifndef UI_ICON_H
#define UI_ICON_H

#include <string>

#include "UiControl.h"

class GphAnimatedTexture;
class GphRect;

// A picture and nothing else: a whole image, or one cell of an image sheet,
// on a rectangle that is the sprite's graphic. Clicks go through icons.
class UiIcon : public UiControl {
 public:
  UiIcon(AppBase& application, int controlId, std::string image, double x, double y, double z, double width,
         double height, bool transparent);
  // The cell (left, top, frameWidth, frameHeight) in pixels from the sheet's
  // top-left corner.
  UiIcon(AppBase& application, int controlId, std::string image, int left, int top, int frameWidth,
         int frameHeight, double x, double y, double z, double width, double height,
         sprite_anchor_type anchor, bool transparent);
  virtual ~UiIcon();

  GphRect* getRectangle() const { return _rectangle; }

  // A one-frame texture of the cell (left, top, width, height) of a sheet,
  // measured from its top-left corner; the caller owns it. Fonts use it too.
  static GphAnimatedTexture* createSheetCell(const std::string& image, int left, int top, int width,
                                             int height, bool transparent);
  GphAnimatedTexture* getTexture() const { return _texture; }

 protected:
  // Owned by _rectangle.
  GphAnimatedTexture* _texture;
  GphRect* _rectangle;

 private:
  void build(GphAnimatedTexture* texture, double x, double y, double z, double width, double height);
};

#endif
