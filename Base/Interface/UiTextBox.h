#ifndef UI_TEXT_BOX_H
#define UI_TEXT_BOX_H

#include <string>
#include <vector>

#include "UiControl.h"

class GphAnimatedTexture;
class GphRect;
class SndSoundEffect;
class UiFont;
class UiIcon;

// A one-line text control drawn character by character with a bitmap font
// over an optional background picture. While it has the keyboard focus and
// is editable a cursor blinks; keys edit the text. Tells its parent
// textBoxClick(id) when clicked and textBoxChanged(id, text) when an edit ends.
class UiTextBox : public UiControl {
 public:
  enum ui_text_justification_type {
    UI_TEXT_JUSTIFY_LEFT = 0,
    UI_TEXT_JUSTIFY_RIGHT = 1,
    UI_TEXT_JUSTIFY_CENTER = 2
  };

  // Editing refuses a character that would make the text longer than this.
  static const int MAX_TEXT_LENGTH = 49;

  // The font is not owned and must outlive the box.
  UiTextBox(AppBase& application, int controlId, std::string normalImage, std::string highlightImage,
            double x, double y, double z, double width, double height, UiFont* font, std::string text,
            UiTextBox::ui_text_justification_type justification, bool readOnly);
  virtual ~UiTextBox();

  // Keeps the box's own centre and edges in step; the icons stay where they are.
  using Sprite::setPosition;
  void setPosition(double x, double y, double z) override;

  const std::string& getText() const { return _contents; }
  // The cursor is left where it is, possibly beyond the new end.
  void setText(const std::string& text) { _contents = text; }
  bool empty() const { return _contents.empty(); }
  void setJustification(ui_text_justification_type justification) { _justification = justification; }
  ui_text_justification_type getJustification() const { return _justification; }
  void setReadOnly(bool readOnly) { _read_only = readOnly; }
  bool isReadOnly() const { return _read_only; }
  void setCursorPosition(int position) { _cursor_position = position; }
  int getCursorPosition() const { return _cursor_position; }
  void setCursorPositionAtEnd() { _cursor_position = static_cast<int>(_contents.size()); }
  void setUpperCaseOnly(bool upperCaseOnly) { _upper_case_only = upperCaseOnly; }
  bool isUpperCaseOnly() const { return _upper_case_only; }
  bool isCursorHidden() const { return _cursor_hidden; }
  int getBlinkTime() const { return _blink_time; }
  UiFont* getFont() const { return _font; }

  // Cursor blink: 500 ms shown, 500 ms hidden, in frame time.
  void refresh(unsigned int milliseconds) override;
  void render() override;
  void keyPressed(char key) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type) override {}
  void mouseMoved(double x, double y) override;
  void leftMouseButtonReleased(double x, double y) override;

  // Where render() puts things: the centre x of every character drawn (a
  // character without an image and without a fallback gets no entry) and
  // the x of the cursor bar's centre.
  void computeLayout(std::vector<double>& characterCentres, double& cursorX);
  // Whether render() draws the cursor now.
  bool isCursorDrawn() const;

  GphRect* getCursorRectangle() const { return _cursor_rectangle; }

 protected:
  UiFont* _font;
  std::string _contents;
  ui_text_justification_type _justification;
  bool _read_only;
  int _cursor_position;
  GphRect* _character_rectangle;
  GphRect* _cursor_rectangle;
  UiIcon* _normal_icon;
  UiIcon* _highlight_icon;
  SndSoundEffect* _click_sound;
  double _box_x, _box_y;
  double _box_width, _box_height;
  double _box_left, _box_right;
  double _margin;
  bool _cursor_hidden;
  int _blink_time;
  bool _upper_case_only;

 private:
  // The image drawn for character c: its own, else the space's, else null.
  GphAnimatedTexture* imageFor(char c);
  // The font's width of c; 0 without a font.
  int widthOf(char c);
  double computeStartPosition(int totalWidth);
  void layOut(std::vector<GphAnimatedTexture*>& images, std::vector<double>& centres, double& cursorX);
  void insertCharacter(char c);
  void finishEditing();

  // render()'s layout, kept between frames so drawing does not allocate.
  std::vector<GphAnimatedTexture*> _drawn_images;
  std::vector<double> _drawn_centres;
};

#endif
