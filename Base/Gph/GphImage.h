#ifndef GPH_IMAGE_H
#define GPH_IMAGE_H

#include <GL/gl.h>
#include <SDL.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

struct FIBITMAP;

// A decoded picture, shared through a catalog with reference counts. With
// OpenGL the pixels are kept as rows of RGB or RGBA bytes, bottom row first;
// in software mode the image holds an SDL surface instead. Length is the
// horizontal extent, width the vertical one. A picture read from the double
// set (see GphPictureSet) has twice the pixels of its size.
class GphImage {
 public:
  // Catalog lookup or load. A name without "/" is looked up below the
  // resource folder's "Textures/". Null on failure.
  static GphImage* instance(const std::string& filename, bool transparent);
  // Reads an image record (its opening tag already consumed) and loads the
  // image it names. Null when the record is incomplete or the load fails.
  static GphImage* instance(std::ifstream& in);
  // Drops one reference, deleting the image at zero; always nulls image.
  static void release(GphImage*& image);
  // Reads and decodes a PCX or PNG file without logging (for worker
  // threads); null for anything the normal load would refuse or fail on.
  static FIBITMAP* decodeQuietly(const std::string& path);
  // Frees the decoded pixels of every image (each re-reads its file, from
  // the set then current, when asked for them again).
  static void releaseEveryPixels();
  // Every image loaded and still held, by catalog key.
  static const std::map<std::string, GphImage*>& getCatalog() { return _images; }

  virtual int readFile() = 0;
  virtual int writeFile() = 0;
  // Writes the image record; -1 (nothing written) for a path that could not
  // be read back.
  virtual int write(std::ofstream& out);
  virtual ~GphImage();

  // The pixels, re-read from the file when they were given back.
  unsigned char* getPixels();
  void releasePixels();
  void restoreSurface();
  void adjustForTransparency(bool transparent);

  GLenum getPixelFormat() const;
  GLenum getPixelType() const { return GL_UNSIGNED_BYTE; }

  GphImage* scale(double factor);
  GphImage* scale(double factor, int x, int y, int w, int h);

  // The size in picture units, the same whichever set it was read from.
  unsigned int getLength() const { return _length / _pixel_scale; }
  unsigned int getWidth() const { return _width / _pixel_scale; }
  // The size of the pixel rows (what is uploaded), and pixels per unit.
  unsigned int getPixelLength() const { return _length; }
  unsigned int getPixelWidth() const { return _width; }
  unsigned int getPixelScale() const { return _pixel_scale; }
  unsigned int getColorDepth() const { return _color_depth; }
  const std::string& getFilename() const { return _filename; }
  const std::string& getFilenameId() const { return _filename_id; }
  SDL_Surface* getSurface() const { return _surface; }
  bool isTransparent() const { return _transparent; }
  int getReferenceCount() const { return _reference_count; }
  bool getSubstituteBlackPixels() const { return _substitute_black_pixels; }
  bool getAntiAliasing() const { return _anti_aliasing; }
  bool hasPixels() const { return _pixels != nullptr; }

  // Sizes in pixels.
  void setLength(unsigned int length) {
    _length = length;
    _half_length = length >> 1;
  }
  void setWidth(unsigned int width) {
    _width = width;
    _half_width = width >> 1;
  }
  void setColorDepth(unsigned int depth) { _color_depth = depth; }
  void setFilename(const std::string& filename) { _filename = filename; }
  void setSubstituteBlackPixels(bool on) { _substitute_black_pixels = on; }
  void setAntiAliasing(bool on) { _anti_aliasing = on; }
  void incrementReferenceCount() { ++_reference_count; }
  void decrementReferenceCount() { --_reference_count; }

  // Largest accepted picture side; anything bigger is refused as damaged.
  static constexpr unsigned int MAX_PICTURE_SIDE = 8192;

 protected:
  enum picture_format_type { PICTURE_BMP, PICTURE_JPG, PICTURE_PCX, PICTURE_PNG };

  GphImage();
  GphImage(const std::string& filename, bool transparent);
  // Takes the surface; enters the image in the catalog under a unique id.
  GphImage(SDL_Surface* surface, const std::string& filename, bool transparent);

  // The body of every reader: checks the name, the magic bytes and the size,
  // then decodes, from the current set. A file that cannot be decoded leaves
  // the image empty.
  int readPicture(picture_format_type format);
  // The body of every writer: only checks the file name.
  int checkFilename() const;

  unsigned char* _pixels = nullptr;
  SDL_Surface* _surface = nullptr;
  std::string _filename;
  std::string _filename_id;
  unsigned int _length = 0;
  unsigned int _width = 0;
  unsigned int _half_length = 0;
  unsigned int _half_width = 0;
  unsigned int _color_depth = 24;
  unsigned int _pixel_scale = 1;
  bool _transparent = false;
  bool _substitute_black_pixels = true;
  bool _anti_aliasing = true;
  int _reference_count = 1;

  static std::map<std::string, GphImage*> _images;
  static unsigned int _unique_id;

 private:
  GphImage(const GphImage&) = delete;
  GphImage& operator=(const GphImage&) = delete;

  // A reader object of the class the extension names; null when unsupported.
  static GphImage* createReader(const std::string& path, bool transparent);
  static GphImage* createFromSurface(SDL_Surface* surface, const std::string& path, bool transparent);
  static bool usingSoftwareMode();
  // readPicture's work on one file, whose pixels are scale times the size.
  int readPictureFile(picture_format_type format, const std::string& path, unsigned int scale);
  // Decodes the file's bytes (and frees them as soon as the decoder is done).
  int decodeWithFreeImage(picture_format_type format, std::vector<unsigned char>& bytes);
  // Checks and converts a decoded bitmap, then frees it; always 0.
  int convertBitmap(picture_format_type format, FIBITMAP* dib);
  // The decoded picture as RGB(A) rows; a transparent 24-bit picture gets
  // its alpha here already.
  void copyFromBitmap(FIBITMAP* dib);
  // Alpha of a transparent pixel from itself and its four direct neighbours
  // (below and above are the pixels of the rows around it, or null).
  unsigned char alphaAt(const unsigned char* pixel, unsigned int column, const unsigned char* below,
                        const unsigned char* above) const;
  int decodeWithSdlImage(picture_format_type format);
  void clearPicture();
  GphImage* wrapZoomed(SDL_Surface* source, double factor);
};

#endif
