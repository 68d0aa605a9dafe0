#include "GphUtils.h"

#include <GL/glu.h>

#include <memory>
#include <vector>

#include "SysAllocation.h"

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// Reads count bytes; missing bytes read as 0.
void readBytes(FILE* file, unsigned char* bytes, size_t count) {
  const size_t got = std::fread(bytes, 1, count, file);
  for (size_t i = got; i < count; ++i) bytes[i] = 0;
}

// The shifted bytes are widened first, since a top byte of 0x80 or more shifted by 24 would not
// fit in an int. Bytes 00 00 01 00 give 256.
uint32_t bigEndian32(const unsigned char* bytes) {
  return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
}

bool readPngHeader(FILE* file, unsigned int& length, unsigned int& width) {
  static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char header[24];
  // The signature takes 8 bytes, then come the chunk's 4-byte length and type, so IHDR sits at 12
  // and its width and height at 16 and 20.
  if (std::fread(header, 1, sizeof header, file) != sizeof header) return false;
  for (int i = 0; i < 8; ++i) {
    if (header[i] != SIGNATURE[i]) return false;
  }
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
  length = bigEndian32(header + 16);
  width = bigEndian32(header + 20);
  return true;
}

// The stream's whole size in bytes; false when it cannot be told.
bool streamSize(FILE* file, uint64_t& size) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long end = std::ftell(file);
  if (end < 0) return false;
  size = static_cast<uint64_t>(end);
  return true;
}

// Whether the file can hold the pixels its header declares. Plain rows must
// all be there: decoding past the end fills the picture with whatever the
// decoder's buffers held (and a 200-byte file may declare 8192 x 8192). A
// coded run gives at most 255 pixels for two bytes, so run-length coded data
// is refused when it declares more than 256 pixels for each byte of the file.
bool bmpDataComplete(FILE* file, uint32_t data_offset, unsigned int bits_per_pixel, uint32_t compression,
                     unsigned int length, unsigned int width) {
  uint64_t file_size = 0;
  if (!streamSize(file, file_size)) return false;
  const uint64_t pixels = uint64_t(length) * width;
  const uint32_t RLE8 = 1, RLE4 = 2;
  if (compression == RLE8 || compression == RLE4) return pixels <= file_size * 256;
  const uint64_t row_bytes = (uint64_t(bits_per_pixel) * length + 31) / 32 * 4;
  return uint64_t(data_offset) + row_bytes * width <= file_size;
}

// Whether the colour table (or the colour masks) that follows the header is
// all in the file: the decoder reads it without looking, and a table cut
// short would give colours of whatever its buffers held, different each
// time the picture is read.
bool bmpColoursComplete(FILE* file, uint32_t info_size, unsigned int bits_per_pixel, uint32_t compression,
                        uint32_t colours_used) {
  const uint32_t BITFIELDS = 3;
  uint64_t table = 0;
  if (bits_per_pixel <= 8) {
    const uint32_t most = 1u << bits_per_pixel;
    const uint32_t entries =
        info_size == 12 || colours_used == 0 || colours_used > most ? most : colours_used;
    table = uint64_t(entries) * (info_size == 12 ? 3 : 4);
  } else if (compression == BITFIELDS && info_size == 40) {
    table = 3 * 4;
  }
  uint64_t size = 0;
  return streamSize(file, size) && 14 + uint64_t(info_size) + table <= size;
}

bool readBmpHeader(FILE* file, unsigned int& length, unsigned int& width) {
  unsigned char magic[2];
  if (std::fread(magic, 1, 2, file) != 2 || magic[0] != 'B' || magic[1] != 'M') return false;
  if (std::fseek(file, 10, SEEK_SET) != 0) return false;
  const uint32_t data_offset = GphUtils::read_dword(file);
  const uint32_t info_size = GphUtils::read_dword(file);
  unsigned int bits_per_pixel = 0;
  uint32_t compression = 0;
  uint32_t colours_used = 0;
  if (info_size == 12) {
    // The old OS/2 header holds 16-bit sizes.
    length = GphUtils::read_word(file);
    width = GphUtils::read_word(file);
    GphUtils::read_word(file);
    bits_per_pixel = GphUtils::read_word(file);
  } else {
    const int32_t w = GphUtils::read_long(file);
    const int32_t h = GphUtils::read_long(file);
    // A negative height marks a top-down bitmap; a negative width is damage.
    if (w < 0 || h == INT32_MIN) return false;
    length = static_cast<unsigned int>(w);
    width = static_cast<unsigned int>(h < 0 ? -h : h);
    GphUtils::read_word(file);
    bits_per_pixel = GphUtils::read_word(file);
    compression = GphUtils::read_dword(file);
    // Past the image size and the two resolutions.
    for (int skipped = 0; skipped < 3; ++skipped) GphUtils::read_dword(file);
    colours_used = GphUtils::read_dword(file);
  }
  if (std::feof(file) || std::ferror(file)) return false;
  return bmpColoursComplete(file, info_size, bits_per_pixel, compression, colours_used) &&
         bmpDataComplete(file, data_offset, bits_per_pixel, compression, length, width);
}

// Whether the bytes hold every scan line the decoder will ask for. Decoding
// past the end would fill the picture with whatever its buffers held. The
// walk follows the decoder: a run never carries over into the next line.
bool pcxDataComplete(const unsigned char* data, size_t size, bool runLengthCoded, unsigned long lineBytes,
                     unsigned int rows) {
  const size_t HEADER = 128;
  if (!runLengthCoded) return size >= HEADER + (unsigned long long)lineBytes * rows;
  const unsigned char* next = data + HEADER;
  const unsigned char* const end = data + (size > HEADER ? size : HEADER);
  for (unsigned int row = 0; row < rows; ++row) {
    unsigned long remaining = lineBytes;
    while (remaining > 0) {
      if (next == end) return false;
      const unsigned char value = *next++;
      unsigned long pixels = 1;
      if ((value & 0xc0) == 0xc0) {
        // A count byte of 0xc0 wraps to 255 further repeats in the decoder.
        pixels = 1ul + uint8_t((value & 0x3f) - 1);
        if (next == end) return false;
        ++next;
      }
      remaining -= pixels < remaining ? pixels : remaining;
    }
  }
  return true;
}

bool readPcxHeader(FILE* file, const unsigned char* data, size_t size, unsigned int& length,
                   unsigned int& width) {
  unsigned char start[4];
  if (std::fread(start, 1, 4, file) != 4) return false;
  // Manufacturer 10, a known version, run-length or no encoding.
  if (start[0] != 0x0a || start[1] > 5 || start[2] > 1) return false;
  const unsigned int bits_per_pixel = start[3];
  const uint16_t x_min = GphUtils::read_word(file);
  const uint16_t y_min = GphUtils::read_word(file);
  const uint16_t x_max = GphUtils::read_word(file);
  const uint16_t y_max = GphUtils::read_word(file);
  if (std::feof(file) || std::ferror(file) || x_max < x_min || y_max < y_min) return false;
  length = unsigned(x_max - x_min) + 1;
  width = unsigned(y_max - y_min) + 1;
  if (std::fseek(file, 65, SEEK_SET) != 0) return false;
  const int planes = std::fgetc(file);
  const uint16_t bytes_per_line = GphUtils::read_word(file);
  if (planes <= 0 || bytes_per_line == 0 || std::feof(file)) return false;
  // Only the layouts the decoder knows, and scan lines long enough for the
  // picture's width: the decoder reads a whole row from every plane's line
  // without looking at the line's length.
  const bool known_layout = (planes == 1 && (bits_per_pixel == 1 || bits_per_pixel == 8)) ||
                            (planes == 4 && bits_per_pixel == 1) || (planes == 3 && bits_per_pixel == 8);
  if (!known_layout || (unsigned long)bytes_per_line * 8 < (unsigned long)length * bits_per_pixel)
    return false;
  return pcxDataComplete(data, size, start[2] == 1, (unsigned long)planes * bytes_per_line, width);
}

// Whether a JPEG of that many bytes can describe the pixels its frame
// declares. Every 8 x 8 block of the finest component costs at least one bit
// of coded data, so a whole file holds at most 512 pixels for each of its
// bytes. A file that declares more has been cut short, and the decoder would
// make up the rest: a few hundred bytes could cost it seconds and hundreds
// of megabytes (arithmetic coding, which could be denser, is no format of ours).
bool jpgDataCanHold(FILE* file, unsigned int length, unsigned int width) {
  uint64_t size = 0;
  return streamSize(file, size) && uint64_t(length) * width <= size * 512;
}

// Walks the marker segments up to the first start-of-frame.
bool readJpgHeader(FILE* file, unsigned int& length, unsigned int& width) {
  unsigned char magic[3];
  if (std::fread(magic, 1, 3, file) != 3 || magic[0] != 0xff || magic[1] != 0xd8 || magic[2] != 0xff) {
    return false;
  }
  if (std::fseek(file, 2, SEEK_SET) != 0) return false;
  for (;;) {
    int c = std::fgetc(file);
    if (c != 0xff) return false;
    int marker;
    do {
      marker = std::fgetc(file);
    } while (marker == 0xff);
    if (marker == EOF) return false;
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
    unsigned char size_bytes[2];
    if (std::fread(size_bytes, 1, 2, file) != 2) return false;
    const unsigned int size = (unsigned(size_bytes[0]) << 8) | size_bytes[1];
    if (size < 2) return false;
    const bool start_of_frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (start_of_frame) {
      unsigned char frame[5];
      if (size < 7 || std::fread(frame, 1, 5, file) != 5) return false;
      width = (unsigned(frame[1]) << 8) | frame[2];
      length = (unsigned(frame[3]) << 8) | frame[4];
      return jpgDataCanHold(file, length, width);
    }
    if (marker == 0xd9 || marker == 0xda) return false;
    if (std::fseek(file, long(size) - 2, SEEK_CUR) != 0) return false;
  }
}

}  // namespace

uint16_t GphUtils::read_word(FILE* file) {
  unsigned char bytes[2];
  readBytes(file, bytes, 2);
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t GphUtils::read_dword(FILE* file) {
  unsigned char bytes[4];
  readBytes(file, bytes, 4);
  return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) |
         (uint32_t(bytes[3]) << 24);
}

int32_t GphUtils::read_long(FILE* file) { return static_cast<int32_t>(read_dword(file)); }

bool GphUtils::readPictureHeader(const std::string& path, picture_header_type format, unsigned int& length,
                                 unsigned int& width) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  std::vector<unsigned char> bytes;
  unsigned char block[65536];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0)
    bytes.insert(bytes.end(), block, block + got);
  return readPictureHeader(bytes.data(), bytes.size(), format, length, width);
}

bool GphUtils::readPictureHeader(const unsigned char* bytes, size_t size, picture_header_type format,
                                 unsigned int& length, unsigned int& width) {
  length = 0;
  width = 0;
  if (bytes == nullptr || size == 0) return false;
  // The header readers take a stream; this one reads the bytes in memory.
  std::unique_ptr<FILE, FileCloser> file(fmemopen(const_cast<unsigned char*>(bytes), size, "rb"));
  if (!file) return false;
  switch (format) {
    case HEADER_BMP:
      return readBmpHeader(file.get(), length, width);
    case HEADER_JPG:
      return readJpgHeader(file.get(), length, width);
    case HEADER_PCX:
      return readPcxHeader(file.get(), bytes, size, length, width);
    case HEADER_PNG:
      return readPngHeader(file.get(), length, width);
  }
  return false;
}

GLUquadric* GphUtils::quadric(GLUquadric*& quadric, bool textured) {
  if (!quadric) quadric = gluNewQuadric();
  if (!quadric) SysAllocation::exitOnFailedAllocation();
  // Set on each call, because the quadric is reused and textured may differ from the last draw.
  gluQuadricTexture(quadric, textured ? GL_TRUE : GL_FALSE);
  gluQuadricNormals(quadric, GLU_SMOOTH);
  return quadric;
}

void GphUtils::deleteQuadric(GLUquadric*& quadric) {
  if (quadric) gluDeleteQuadric(quadric);
  // Nulling the caller's pointer lets quadric make a new one later and makes a second delete do
  // nothing.
  quadric = nullptr;
}
