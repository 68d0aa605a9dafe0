#ifndef UI_FONT_H
#define UI_FONT_H

#include <map>
#include <string>

class GphAnimatedTexture;

// A bitmap font: every character is a rectangle of one image sheet; a
// subclass says where. Character images are made on first use and cached.
class UiFont {
 public:
  UiFont(std::string name, std::string imageFile, bool transparent);
  // Deletes every cached character image.
  virtual ~UiFont();

  const std::string& getName() const { return _name; }
  const std::string& getImageFile() const { return _image_file; }

  // Owned by the font; null when the font has no rectangle for c.
  GphAnimatedTexture* getCharacterImage(char c);
  // Pixel width of c's image; 0 without one.
  int getCharacterWidth(char c);
  int computeStringWidth(const std::string& text);

  // The rectangle of c in pixels from the sheet's top-left corner; 0 when
  // there is one, anything else when the font has no image for c.
  virtual int getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const = 0;

 protected:
  std::string _name;
  std::string _image_file;
  bool _transparent;
  std::map<char, GphAnimatedTexture*> _character_images;

 private:
  UiFont(const UiFont&) = delete;
  UiFont& operator=(const UiFont&) = delete;
};

#endif
