#ifndef UI_TEXT_H
#define UI_TEXT_H

#include <cstddef>
#include <string>

// Text is kept as UTF-8; the bitmap fonts draw Latin-1. A byte that does not
// start a well-formed UTF-8 sequence is taken as a Latin-1 character of its
// own, so text written before UTF-8 still reads.
namespace ui_text {

// The character starting at byte at, which moves past it; at must be below
// the text's size.
unsigned int nextCharacter(const std::string& text, std::size_t& at);
// The same character as a font draws it: Latin-1, '?' for anything beyond.
char drawnCharacter(const std::string& text, std::size_t& at);
std::string encode(unsigned int character);
std::size_t characterCount(const std::string& text);
// Byte offset of character number index (the size at or beyond the end).
std::size_t byteOffset(const std::string& text, int index);
// Well-formed UTF-8, every sequence in its shortest form.
bool isUtf8(const std::string& text);
// UTF-8 as it is; anything else read byte by byte as Latin-1.
std::string toUtf8(const std::string& text);
// The longest start of the text of at most maxBytes bytes that ends
// between characters.
std::string truncate(const std::string& text, std::size_t maxBytes);

}  // namespace ui_text

#endif
