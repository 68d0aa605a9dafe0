/*
 * Walks text one character at a time, with sequenceLength() as the single judge of what is well
 * formed. isUtf8() takes its 0 as failure, while nextCharacter() falls back to one raw byte, so a
 * walk moves forward on any input. Counting, offsets and truncation share that walk and so agree
 * on where characters begin.
 */
#include "UiText.h"

namespace ui_text {

namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence starting at at, 0 if there is none.
std::size_t sequenceLength(const std::string& text, std::size_t at, unsigned int& character) {
  // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and pass as
  // ASCII.
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    character = lead;
    return 1;
  }
  std::size_t length = 0;
  // The smallest character that needs this length; C0 80 decodes to 0, below 0x80, and is rejected
  // as overlong.
  unsigned int least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    character = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    character = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    character = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[at + i]);
    if (!continuation(byte)) return 0;
    // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    character = (character << 6) | (byte & 0x3F);
  }
  if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

unsigned int nextCharacter(const std::string& text, std::size_t& at) {
  unsigned int character = 0;
  const std::size_t length = sequenceLength(text, at, character);
  if (length == 0) {
    // A failed decode may have left a partial value behind, so the character is taken afresh from
    // the byte.
    character = static_cast<unsigned char>(text[at]);
    ++at;
  } else {
    at += length;
  }
  return character;
}

char drawnCharacter(const std::string& text, std::size_t& at) {
  const unsigned int character = nextCharacter(text, at);
  return character <= 0xFF ? static_cast<char>(character) : '?';
}

std::string encode(unsigned int character) {
  std::string out;
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
  return out;
}

std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) nextCharacter(text, at);
  return count;
}

std::size_t byteOffset(const std::string& text, int index) {
  std::size_t at = 0;
  // A negative index never enters the loop and gives offset 0.
  for (int i = 0; i < index && at < text.size(); ++i) nextCharacter(text, at);
  return at;
}

bool isUtf8(const std::string& text) {
  unsigned int character = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at, character);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string toUtf8(const std::string& text) {
  // The choice covers the whole text: one malformed byte makes valid sequences elsewhere read as
  // separate Latin-1 characters too.
  if (isUtf8(text)) return text;
  std::string out;
  for (char byte : text) out += encode(static_cast<unsigned char>(byte));
  return out;
}

std::string truncate(const std::string& text, std::size_t maxBytes) {
  std::size_t end = 0;
  for (std::size_t at = 0; at < text.size();) {
    nextCharacter(text, at);
    // For 41 C3 A9 and a limit of 2, the second character ends at 3, so only the first byte is
    // kept.
    if (at > maxBytes) break;
    end = at;
  }
  return text.substr(0, end);
}

}  // namespace ui_text
