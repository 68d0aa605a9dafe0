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
// The text is UTF-8; positions count characters. Text wider than the box is
// drawn smaller, and cut with "..." if even that is too wide, so it never
// leaves the box. A key the box refuses (full, or a character the font
// cannot show) flashes the box's frame.
class UiTextBox : public UiControl {
 public:
  enum ui_text_justification_type {
    UI_TEXT_JUSTIFY_LEFT = 0,
    UI_TEXT_JUSTIFY_RIGHT = 1,
    UI_TEXT_JUSTIFY_CENTER = 2
  };

  // Editing refuses a character that would make the text longer than this.
  static const int MAX_TEXT_LENGTH = 49;
  // How long a refused key flashes the frame.
  static const int REFUSAL_FLASH_MILLISECONDS = 600;
  // Text is drawn no smaller than this before it is cut.
  static constexpr double MIN_TEXT_SCALE = 0.6;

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
  void setCursorPositionAtEnd();
  void setUpperCaseOnly(bool upperCaseOnly) { _upper_case_only = upperCaseOnly; }
  bool isUpperCaseOnly() const { return _upper_case_only; }
  bool isCursorHidden() const { return _cursor_hidden; }
  int getBlinkTime() const { return _blink_time; }
  UiFont* getFont() const { return _font; }

  // Cursor blink: 500 ms shown, 500 ms hidden, in frame time; the refusal
  // flash runs down.
  void refresh(unsigned int milliseconds) override;
  // The next blink of a cursor that is drawn, or the end of a refusal
  // flash; otherwise none.
  unsigned int millisecondsUntilChange() const override;
  // Whether the frame shows that the last key was refused.
  bool isRefusalShown() const { return _refusal_time > 0; }
  // The size render() draws the characters at: 1, or less for a text wider
  // than the box.
  double getTextScale();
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
  // Number of characters render() draws, the "..." of a cut text included.
  int countDrawnCharacters();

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
  int _refusal_time;
  GphRect* _frame_edges[4];

 private:
  // The image drawn for character c: its own, else the space's, else null.
  GphAnimatedTexture* imageFor(char c);
  // The font's width of c; 0 without a font.
  int widthOf(char c);
  int length() const;
  double computeStartPosition(double totalWidth, double firstWidth);
  // How the text fits: the scale and how many characters are drawn before
  // a "..." (all of them when the text is not cut).
  void fit(double& scale, int& shown);
  void layOut(std::vector<GphAnimatedTexture*>& images, std::vector<double>& centres, double& cursorX);
  void insertCharacter(char c);
  void refuse();
  void eraseCharacter(int index);
  void renderRefusal();
  // Draws a plain rectangle of the box (cursor, frame) in its own colour.
  static void renderPlain(GphRect& plain);
  void finishEditing();

  // render()'s layout, kept between frames so drawing does not allocate.
  std::vector<GphAnimatedTexture*> _drawn_images;
  std::vector<double> _drawn_centres;
};

#endif
