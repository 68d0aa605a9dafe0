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

  // Owned by the font; null when the font has no rectangle for c. The image
  // is the part of c's rectangle that its advance covers.
  GphAnimatedTexture* getCharacterImage(char c);
  // Pixel width of c's image, its advance; 0 without one.
  int getCharacterWidth(char c);
  // The text is UTF-8 (bytes that are not are taken as Latin-1); characters
  // beyond Latin-1 count as the font's '?'.
  int computeStringWidth(const std::string& text);

  // The rectangle of c in pixels from the sheet's top-left corner; 0 when
  // there is one, anything else when the font has no image for c. c is a
  // Latin-1 character.
  virtual int getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const = 0;
  // How far the pen moves after c, and where that part starts in c's
  // rectangle; by default the whole rectangle.
  virtual void getCharacterAdvance(char c, int width, int& offset, int& advance) const;
  // Whether c shows as itself, not as a stand-in; by default when it has a
  // rectangle.
  virtual bool drawsCharacter(char c) const;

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
