#ifndef GPH_UTILS_H
#define GPH_UTILS_H

#include <cstdint>
#include <cstdio>
#include <string>

// Little-endian integer reads from a C file stream, and the picture-header
// checks every image reader makes before decoding. A short read gives 0 for
// the missing bytes; the stream's end-of-file flag tells.
struct GLUquadric;

class GphUtils {
 public:
  static uint16_t read_word(FILE* file);
  static uint32_t read_dword(FILE* file);
  static int32_t read_long(FILE* file);

  // The quadric of a solid primitive, made on first use (a context must
  // exist); texture coordinates are generated when textured.
  static GLUquadric* quadric(GLUquadric*& quadric, bool textured);
  static void deleteQuadric(GLUquadric*& quadric);
  // Slices, stacks or loops of a quadric kept to what can be drawn in a
  // frame: a record may ask for billions. GLU itself draws no more than
  // 239 slices.
  static int quadricSteps(int steps) { return steps > MAX_QUADRIC_STEPS ? MAX_QUADRIC_STEPS : steps; }
  static constexpr int MAX_QUADRIC_STEPS = 240;

  enum picture_header_type { HEADER_BMP, HEADER_JPG, HEADER_PCX, HEADER_PNG };

  // True when the file starts like a picture of the format and its header
  // gives a size; length and width receive it (pixels across and rows).
  static bool readPictureHeader(const std::string& path, picture_header_type format, unsigned int& length,
                                unsigned int& width);
  // The same for a whole file already in memory.
  static bool readPictureHeader(const unsigned char* bytes, size_t size, picture_header_type format,
                                unsigned int& length, unsigned int& width);
};

#endif
