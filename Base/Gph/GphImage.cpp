/*
 * Loads pictures from disk, keeps them in a shared table keyed by path, and serves their pixels
 * either as a packed RGB or RGBA array for OpenGL or as an SDL surface for software drawing.
 * instance() looks a path up or picks a reader by extension, has it read the file, applies
 * transparency and registers the result; release() drops one reference and deletes the image at
 * zero. The array can be thrown away and is read again on demand. Most read failures leave an
 * empty picture and return 0, so success shows in the pixels or the surface, not in the return
 * code.
 */
#include "GphImage.h"

#include <FreeImage.h>
#include <SDL_image.h>
#include <SDL_rotozoom.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "GphImageBmp.h"
#include "GphImageJpg.h"
#include "GphImagePcx.h"
#include "GphImagePng.h"
#include "GphPictureSet.h"
#include "GphPreloader.h"
#include "GphUtils.h"
#include "GphWindow.h"
#include "ShpRecordIo.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"

// Pictures loaded by instance() are keyed by their path, those built from a surface by their file
// name plus a number. The table holds plain pointers, so an entry must go before its image is
// deleted.
std::map<std::string, GphImage*> GphImage::_images;
unsigned int GphImage::_unique_id = 0;

namespace {

// The format is used directly as an index without a range check, so the order of this table and of
// the one in freeImageFormat must follow the numbering of picture_format_type.
GphUtils::picture_header_type headerType(int format) {
  static const GphUtils::picture_header_type TYPES[] = {GphUtils::HEADER_BMP, GphUtils::HEADER_JPG,
                                                        GphUtils::HEADER_PCX, GphUtils::HEADER_PNG};
  return TYPES[format];
}

FREE_IMAGE_FORMAT freeImageFormat(int format) {
  static const FREE_IMAGE_FORMAT FORMATS[] = {FIF_BMP, FIF_JPEG, FIF_PCX, FIF_PNG};
  return FORMATS[format];
}

// Zero sides are refused, and so are negative SDL sizes: cast to unsigned they become huge and
// exceed the limit. The limit also bounds the later pixel allocations.
bool isSaneSize(unsigned int length, unsigned int width) {
  return length > 0 && width > 0 && length <= GphImage::MAX_PICTURE_SIDE &&
         width <= GphImage::MAX_PICTURE_SIDE;
}

bool isPureBlack(const unsigned char* rgb) { return rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0; }

// The extension after the last ".", or "" when there is none.
bool extensionOf(const std::string& path, std::string& extension) {
  const std::string::size_type dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  extension = path.substr(dot + 1);
  return true;
}

// The whole file; false (logged) when it cannot be read.
bool readWholeFile(const std::string& path, const struct stat& info, std::vector<unsigned char>& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.resize(size_t(info.st_size));
  // An empty file skips fread, since data() of an empty vector may be null. The resize to the
  // count really read covers a file that became shorter after its size was taken.
  const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  bytes.resize(got);
  return true;
}

void logUnsupported(const std::string& path) {
  SYS_LOG("ERROR! Unsupported image file type!");
  SYS_LOG("Problem image: " << path);
}

}  // namespace

GphImage::GphImage() = default;

// Only records the name; nothing is read or registered here. instance() does both, and registers
// only after readFile() succeeds.
GphImage::GphImage(const std::string& filename, bool transparent)
    : _filename(filename), _filename_id(filename), _transparent(transparent) {}

// Takes ownership of the surface, which the destructor frees. Black substitution and edge
// softening are switched off, so a later adjustForTransparency() sets no colour key on it.
GphImage::GphImage(SDL_Surface* surface, const std::string& filename, bool transparent)
    : _surface(surface), _filename(filename), _transparent(transparent) {
  _substitute_black_pixels = false;
  _anti_aliasing = false;
  if (_surface) {
    setLength(static_cast<unsigned int>(_surface->w));
    setWidth(static_cast<unsigned int>(_surface->h));
    _color_depth = _surface->format->BitsPerPixel;
  }
  // The number keeps several copies of one picture apart and away from the original: the first
  // copy of a.pcx might be registered as a.pcx0, the next as a.pcx1.
  _filename_id = _filename + std::to_string(_unique_id++);
  _images[_filename_id] = this;
}

// Does not touch _images. A registered image therefore has to go through release(), or the table
// keeps a dangling pointer.
GphImage::~GphImage() {
  delete[] _pixels;
  if (_surface) SDL_FreeSurface(_surface);
}

// Without a window the answer is false, so pictures read before one exists take the OpenGL path
// and end up in _pixels.
bool GphImage::usingSoftwareMode() {
  const GphWindow* window = GphWindow::instance();
  return window && !window->usingOpenGL();
}

// Returns an image that is neither read nor registered, or null for an unknown or absent
// extension. Extensions match only in all lower or all upper case, so png and PNG work but Png
// does not.
GphImage* GphImage::createReader(const std::string& path, bool transparent) {
  std::string extension;
  if (!extensionOf(path, extension)) return nullptr;
  GphImage* image = nullptr;
  if (extension == "bmp" || extension == "BMP") {
    image = SysAllocation::create<GphImageBmp>(path, transparent);
  } else if (extension == "jpg" || extension == "JPG") {
    image = SysAllocation::create<GphImageJpg>(path, transparent);
  } else if (extension == "pcx" || extension == "PCX") {
    image = SysAllocation::create<GphImagePcx>(path, transparent);
  } else if (extension == "png" || extension == "PNG") {
    image = SysAllocation::create<GphImagePng>(path, transparent);
    // PNG pictures carry their own alpha channel.
    image->setSubstituteBlackPixels(false);
    image->setAntiAliasing(false);
  } else {
    logUnsupported(path);
  }
  return image;
}

// Owns the surface from the call on: it passes to the new image, or is freed when the extension is
// not supported. A path without a dot leaves the extension empty and ends in that same branch.
GphImage* GphImage::createFromSurface(SDL_Surface* surface, const std::string& path, bool transparent) {
  std::string extension;
  extensionOf(path, extension);
  if (extension == "bmp" || extension == "BMP")
    return SysAllocation::create<GphImageBmp>(surface, path, transparent);
  if (extension == "jpg" || extension == "JPG")
    return SysAllocation::create<GphImageJpg>(surface, path, transparent);
  if (extension == "pcx" || extension == "PCX")
    return SysAllocation::create<GphImagePcx>(surface, path, transparent);
  if (extension == "png" || extension == "PNG")
    return SysAllocation::create<GphImagePng>(surface, path, transparent);
  logUnsupported(path);
  SDL_FreeSurface(surface);
  return nullptr;
}

GphImage* GphImage::instance(const std::string& filename, bool transparent) {
  if (filename.empty()) return nullptr;
  // A bare name is looked for in the Textures folder, while a name with a slash is used as it
  // stands. The resulting full path is the key, so both spellings of one file share an image if
  // they give the same string.
  const std::string path = filename.find('/') != std::string::npos
                               ? filename
                               : SysSystem::instance()->getResourcePath() + "Textures/" + filename;
  auto found = _images.find(path);
  // A hit adds a reference, which the caller gives back with release(). The transparent argument
  // counts only for the first load; a hit returns the image as it was set up then.
  if (found != _images.end()) {
    found->second->incrementReferenceCount();
    return found->second;
  }
  GphImage* image = createReader(path, transparent);
  if (!image) return nullptr;
  if (image->readFile() != 0) {
    delete image;
    return nullptr;
  }
  // Pixels that copyFromBitmap() has already given an alpha channel pass through unchanged; this
  // matters for surfaces, which still need their colour key.
  image->adjustForTransparency(transparent);
  _images[path] = image;
  return image;
}

GphImage* GphImage::instance(std::ifstream& in) {
  std::string filename_tag, path, filename_end, transparency_tag, transparency_end, image_end;
  bool transparent = false;
  // The tags are taken as they come; only the path and the flag matter.
  if (!(in >> filename_tag >> path >> filename_end >> transparency_tag >> transparent >> transparency_end >>
        image_end)) {
    SYS_LOG("ERROR! Incomplete image record");
    return nullptr;
  }
  return instance(path, transparent);
}

// Clears the caller's pointer even when other references remain. The image is deleted at a count
// of zero or less, whether or not its table entry was found.
void GphImage::release(GphImage*& image) {
  if (!image) return;
  image->decrementReferenceCount();
  if (image->_reference_count <= 0) {
    // Only an entry that holds this very image goes: a scaled copy shares
    // its file name with the original.
    auto entry = _images.find(image->_filename);
    if (entry == _images.end() || entry->second != image) entry = _images.find(image->_filename_id);
    if (entry != _images.end() && entry->second == image) {
      _images.erase(entry);
    } else {
      SYS_LOG("ERROR! Failed to find image in map");
    }
    delete image;
  }
  image = nullptr;
}

int GphImage::checkFilename() const {
  if (_filename.empty()) {
    SYS_LOG("ERROR! Invalid file name!");
    return -1;
  }
  return 0;
}

void GphImage::clearPicture() {
  _pixel_scale = 1;
  delete[] _pixels;
  _pixels = nullptr;
  if (_surface) SDL_FreeSurface(_surface);
  _surface = nullptr;
  setLength(0);
  setWidth(0);
}

// Gives -1 only for an empty file name. A missing, damaged or oversized file returns 0 with no
// pixels and no surface. The old picture is cleared first, so a failed read never leaves stale
// pixels behind.
int GphImage::readPicture(picture_format_type format) {
  if (checkFilename() != 0) return -1;
  clearPicture();
  const std::string source = usingSoftwareMode() ? _filename : GphPictureSet::sourceOf(_filename);
  const unsigned int scale = GphPictureSet::pixelScaleOf(_filename, source);
  if (scale > 1) {
    readPictureFile(format, source, scale);
    // A double must split evenly into the picture's units.
    if (_pixels && _length % scale == 0 && _width % scale == 0) return 0;
    SYS_LOG("ERROR! Unusable double picture, reading the picture itself: " << source);
    clearPicture();
  }
  return readPictureFile(format, _filename, 1);
}

int GphImage::readPictureFile(picture_format_type format, const std::string& path, unsigned int scale) {
  _pixel_scale = scale;
  // A missing file just stays empty. Anything but a plain file is refused
  // before it is opened: opening a pipe would wait for a writer forever.
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return 0;
  if (!S_ISREG(info.st_mode)) {
    SYS_LOG("ERROR! Not a regular file: " << path);
    return 0;
  }
  if (usingSoftwareMode()) {
    unsigned int length = 0;
    unsigned int width = 0;
    // The header is checked before decoding, so a wrong file type or an excessive size is refused
    // before the decoder allocates memory for it.
    if (!GphUtils::readPictureHeader(path, headerType(format), length, width)) {
      SYS_LOG("ERROR! Not a picture of its file type: " << path);
      return 0;
    }
    if (!isSaneSize(length, width)) {
      SYS_LOG("ERROR! Picture size out of range: " << length << " x " << width << " File = " << path);
      return 0;
    }
    // The SDL decoder opens _filename rather than path. The two are equal here because
    // readPicture() asks for no substitute picture in software mode.
    return decodeWithSdlImage(format);
  }
  // Decoded ahead by a worker: only the conversion is left.
  FIBITMAP* preloaded = nullptr;
  // convertBitmap() takes over the bitmap and unloads it. If take() succeeds but yields null, the
  // file is read and decoded in the normal way below.
  if (GphPreloader::take(path, preloaded) && preloaded != nullptr) return convertBitmap(format, preloaded);
  // The file is read once: the checks and the decoder work on these bytes.
  std::vector<unsigned char> bytes;
  if (!readWholeFile(path, info, bytes)) return 0;
  unsigned int length = 0;
  unsigned int width = 0;
  if (!GphUtils::readPictureHeader(bytes.data(), bytes.size(), headerType(format), length, width)) {
    SYS_LOG("ERROR! Not a picture of its file type: " << path);
    return 0;
  }
  if (!isSaneSize(length, width)) {
    SYS_LOG("ERROR! Picture size out of range: " << length << " x " << width << " File = " << path);
    return 0;
  }
  return decodeWithFreeImage(format, bytes);
}

// The memory stream works on the caller's bytes without copying them, so they must stay alive
// until it is closed. The swap then really frees the file's memory, which clear() would not,
// before convertBitmap() allocates the pixel array. A failed decode passes null on and leaves the
// picture empty.
int GphImage::decodeWithFreeImage(picture_format_type format, std::vector<unsigned char>& bytes) {
  FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), DWORD(bytes.size()));
  FIBITMAP* dib = memory ? FreeImage_LoadFromMemory(freeImageFormat(format), memory, 0) : nullptr;
  if (memory) FreeImage_CloseMemory(memory);
  std::vector<unsigned char>().swap(bytes);
  return convertBitmap(format, dib);
}

// Handles PCX and PNG only and uses neither the fields of an image nor _images. The result is the
// raw decoded bitmap, which the caller owns and must unload; null stands for every kind of
// failure.
FIBITMAP* GphImage::decodeQuietly(const std::string& path) {
  std::string extension;
  if (!extensionOf(path, extension)) return nullptr;
  picture_format_type format = PICTURE_PCX;
  if (extension == "png" || extension == "PNG") {
    format = PICTURE_PNG;
  } else if (extension != "pcx" && extension != "PCX") {
    return nullptr;
  }
  // The same refusals as readPicture, without its log lines.
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  std::vector<unsigned char> bytes;
  if (!readWholeFile(path, info, bytes)) return nullptr;
  unsigned int length = 0;
  unsigned int width = 0;
  if (!GphUtils::readPictureHeader(bytes.data(), bytes.size(), headerType(format), length, width) ||
      !isSaneSize(length, width)) {
    return nullptr;
  }
  FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), DWORD(bytes.size()));
  FIBITMAP* dib = memory ? FreeImage_LoadFromMemory(freeImageFormat(format), memory, 0) : nullptr;
  if (memory) FreeImage_CloseMemory(memory);
  return dib;
}

// Owns the bitmap and unloads it on every path. Formats other than PNG always end up with 24 bits,
// so an 8-bit PCX is expanded. A PNG keeps 24 or 32 bits; a palette PNG becomes 32 bits when it
// has transparency and 24 when it has none.
int GphImage::convertBitmap(picture_format_type format, FIBITMAP* dib) {
  if (!dib) return 0;
  const unsigned int bpp = FreeImage_GetBPP(dib);
  const bool plain_bitmap = FreeImage_GetImageType(dib) == FIT_BITMAP;
  bool keep = plain_bitmap && bpp == 24;
  bool want_alpha = false;
  if (format == PICTURE_PNG) {
    keep = plain_bitmap && (bpp == 24 || bpp == 32);
    // Palette, grey and 16-bit files become plain RGB(A) so every pixel has
    // the three or four bytes the rest of the engine expects.
    want_alpha = FreeImage_IsTransparent(dib) || FreeImage_GetImageType(dib) == FIT_RGBA16;
  }
  if (!keep) {
    FIBITMAP* converted = want_alpha ? FreeImage_ConvertTo32Bits(dib) : FreeImage_ConvertTo24Bits(dib);
    // The conversion creates a new bitmap and leaves the old one alone, so the old one is unloaded
    // even when the conversion failed.
    FreeImage_Unload(dib);
    dib = converted;
    if (!dib) {
      SYS_LOG("ERROR! Unsupported picture layout: " << _filename);
      return 0;
    }
  }
  const unsigned int length = FreeImage_GetWidth(dib);
  const unsigned int width = FreeImage_GetHeight(dib);
  // The size is tested again on the decoded bitmap, because the earlier test relied on the header
  // alone or, for a preloaded bitmap, was not made in this call.
  if (!isSaneSize(length, width)) {
    FreeImage_Unload(dib);
    SYS_LOG("ERROR! Picture size out of range: " << length << " x " << width << " File = " << _filename);
    return 0;
  }
  // Both sides must be set before copyFromBitmap(), which sizes its array and its loops by them.
  setLength(length);
  setWidth(width);
  copyFromBitmap(dib);
  FreeImage_Unload(dib);
  return 0;
}

// Turns FreeImage's padded rows into a packed array, bottom row first. A 24-bit row of 5 pixels
// has 15 bytes of colour but a pitch of 16, and only the 15 are copied. The FI_RGBA constants give
// the platform's channel order, while the output is always red, green, blue.
void GphImage::copyFromBitmap(FIBITMAP* dib) {
  const unsigned int bytes = FreeImage_GetBPP(dib) / 8;
  const size_t count = size_t(_length) * _width;
  // A transparent 24-bit picture goes straight to RGBA with its alpha, and an
  // opaque 32-bit one with its alpha full, in the same pass as the colour
  // order: no second array, no second walk.
  const bool to_alpha = bytes == 3 && _transparent;
  const bool opaque_alpha = bytes == 4 && !_transparent;
  const unsigned int out_bytes = to_alpha ? 4 : bytes;
  _pixels = new (std::nothrow) unsigned char[count * out_bytes];
  if (!_pixels) SysAllocation::exitOnFailedAllocation();
  const unsigned int pitch = FreeImage_GetPitch(dib);
  const BYTE* const bits = FreeImage_GetBits(dib);
  unsigned char* target = _pixels;
  for (unsigned int row = 0; row < _width; ++row) {
    const BYTE* source = bits + size_t(row) * pitch;
    if (to_alpha) {
      // The neighbour rows are null at the bottom and top edges and advance in step with source.
      // They are read from the bitmap, which this loop does not change; its channel order is
      // irrelevant to a test for pure black.
      const BYTE* below = row > 0 ? source - pitch : nullptr;
      const BYTE* above = row + 1 < _width ? source + pitch : nullptr;
      for (unsigned int column = 0; column < _length; ++column, source += 3, target += 4) {
        target[0] = source[FI_RGBA_RED];
        target[1] = source[FI_RGBA_GREEN];
        target[2] = source[FI_RGBA_BLUE];
        target[3] = alphaAt(source, column, below, above);
        if (below) below += 3;
        if (above) above += 3;
      }
    } else if (bytes == 4) {
      for (unsigned int column = 0; column < _length; ++column, source += 4, target += 4) {
        target[0] = source[FI_RGBA_RED];
        target[1] = source[FI_RGBA_GREEN];
        target[2] = source[FI_RGBA_BLUE];
        target[3] = opaque_alpha ? 255 : source[FI_RGBA_ALPHA];
      }
    } else {
      for (unsigned int column = 0; column < _length; ++column, source += 3, target += 3) {
        target[0] = source[FI_RGBA_RED];
        target[1] = source[FI_RGBA_GREEN];
        target[2] = source[FI_RGBA_BLUE];
      }
    }
  }
  _color_depth = out_bytes * 8;
}

// Expects 3-byte pixels. Black becomes fully transparent when substitution is on. With
// anti-aliasing, other pixels soften beside black: no black neighbour gives 255, one gives 191,
// two or more give 127. The column checks keep the left and right look-ups from reaching into
// another row, and null rows are skipped.
unsigned char GphImage::alphaAt(const unsigned char* pixel, unsigned int column, const unsigned char* below,
                                const unsigned char* above) const {
  if (_substitute_black_pixels && isPureBlack(pixel)) return 0;
  if (!_anti_aliasing) return 255;
  int black_neighbours = 0;
  if (column > 0 && isPureBlack(pixel - 3)) ++black_neighbours;
  if (column + 1 < _length && isPureBlack(pixel + 3)) ++black_neighbours;
  if (below && isPureBlack(below)) ++black_neighbours;
  if (above && isPureBlack(above)) ++black_neighbours;
  return black_neighbours == 0 ? 255 : (black_neighbours == 1 ? 191 : 127);
}

// The picture stays in the surface and _pixels remains null, which is how the other methods tell
// the two modes apart.
int GphImage::decodeWithSdlImage(picture_format_type) {
  SDL_Surface* surface = IMG_Load(_filename.c_str());
  if (!surface) {
    SYS_LOG("IMG_Load failed: " << IMG_GetError());
    return 0;
  }
  if (!isSaneSize(unsigned(surface->w), unsigned(surface->h))) {
    SDL_FreeSurface(surface);
    SYS_LOG("ERROR! Picture size out of range: " << _filename);
    return 0;
  }
  _surface = surface;
  setLength(unsigned(surface->w));
  setWidth(unsigned(surface->h));
  _color_depth = surface->format->BitsPerPixel;
  return 0;
}

// A surface gets black as its colour key. An opaque 32-bit array has its alpha filled with 255,
// and a transparent 24-bit array is rebuilt as RGBA. A transparent 32-bit array keeps its alpha,
// so calling this again does no harm to it.
void GphImage::adjustForTransparency(bool transparent) {
  _transparent = transparent;
  if (_surface) {
    if (transparent && _substitute_black_pixels) {
      SDL_SetColorKey(_surface, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(_surface->format, 0, 0, 0));
    }
    return;
  }
  if (!_pixels) return;
  const size_t count = size_t(_length) * _width;
  if (!transparent) {
    if (_color_depth == 32) {
      for (size_t i = 0; i < count; ++i) _pixels[i * 4 + 3] = 255;
    }
    return;
  }
  if (_color_depth != 24) return;
  // A second array is needed because alphaAt() looks at neighbours in the 3-byte layout, which
  // must stay intact until the last pixel is done. Rows are packed here, so length times 3 is the
  // whole row step.
  unsigned char* rgba = new (std::nothrow) unsigned char[count * 4];
  if (!rgba) SysAllocation::exitOnFailedAllocation();
  const size_t row_bytes = size_t(_length) * 3;
  for (unsigned int row = 0; row < _width; ++row) {
    const unsigned char* source = _pixels + row * row_bytes;
    const unsigned char* below = row > 0 ? source - row_bytes : nullptr;
    const unsigned char* above = row + 1 < _width ? source + row_bytes : nullptr;
    for (unsigned int column = 0; column < _length; ++column, source += 3) {
      unsigned char* target = rgba + (size_t(row) * _length + column) * 4;
      std::memcpy(target, source, 3);
      target[3] =
          alphaAt(source, column, below ? below + column * 3 : nullptr, above ? above + column * 3 : nullptr);
    }
  }
  delete[] _pixels;
  _pixels = rgba;
  _color_depth = 32;
}

// Reads the file again if the array was released, then restores the alpha. A picture held as a
// surface gives null without any reading, as does a failed read, so callers must test the result.
unsigned char* GphImage::getPixels() {
  if (!_pixels && !_surface) {
    if (readFile() != 0 || !_pixels) {
      SYS_LOG("Failed to re-read image file!");
      delete[] _pixels;
      _pixels = nullptr;
    }
    if (_pixels) adjustForTransparency(_transparent);
  }
  return _pixels;
}

// Size, colour depth and flags stay, so the picture can still be measured and getPixels() can
// bring the array back from the file. Pointers obtained earlier from getPixels() become invalid.
void GphImage::releasePixels() {
  delete[] _pixels;
  _pixels = nullptr;
}

void GphImage::releaseEveryPixels() {
  for (auto& entry : _images) entry.second->releasePixels();
}

// The transparency step has to follow the read, because a freshly loaded surface does not yet have
// its black colour key.
void GphImage::restoreSurface() {
  if (_surface) SDL_FreeSurface(_surface);
  _surface = nullptr;
  readFile();
  adjustForTransparency(_transparent);
}

// The transparent flag is tested first because transparent arrays are stored with four bytes per
// pixel, whatever depth the file had.
GLenum GphImage::getPixelFormat() const {
  if (_transparent) return GL_RGBA;
  if (_color_depth == 24) return GL_RGB;
  if (_color_depth == 32) return GL_RGBA;
  SYS_LOG("ERROR! Unsupported color depth: " << _color_depth);
  SYS_LOG("       File = " << _filename);
  return GL_RGB;
}

// The source stays with the caller. The zoomed surface passes to createFromSurface(), which
// registers the copy under its own numbered key although it carries this picture's file name.
GphImage* GphImage::wrapZoomed(SDL_Surface* source, double factor) {
  SDL_Surface* zoomed = zoomSurface(source, factor, factor, SMOOTHING_ON);
  if (!zoomed) return nullptr;
  return createFromSurface(zoomed, _filename, _transparent);
}

// The caller receives one reference in either case and must release it: a new scaled image in
// software mode, or this image itself with its count raised otherwise. Null means the zoom failed.
GphImage* GphImage::scale(double factor) {
  if (!usingSoftwareMode() || !_surface) {
    incrementReferenceCount();
    return this;
  }
  return wrapZoomed(_surface, factor);
}

GphImage* GphImage::scale(double factor, int x, int y, int w, int h) {
  if (!usingSoftwareMode() || !_surface) {
    incrementReferenceCount();
    return this;
  }
  // Keep the rectangle inside the picture; y counts up from the bottom row.
  if (x < 0) {
    // Cutting off the left part also shortens the rectangle: x = -4 with w = 10 becomes x = 0 with
    // w = 6. The same holds for y and h.
    w += x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    y = 0;
  }
  if (x + w > _surface->w) w = _surface->w - x;
  if (y + h > _surface->h) h = _surface->h - y;
  if (w <= 0 || h <= 0) {
    SYS_LOG("ERROR! Scaled rectangle lies outside the picture: " << _filename);
    return nullptr;
  }
  const SDL_PixelFormat* format = _surface->format;
  SDL_Surface* part = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, format->BitsPerPixel, format->Rmask,
                                           format->Gmask, format->Bmask, format->Amask);
  if (!part) return nullptr;
  // Palette surfaces store colour indices, and the copy below moves those indices, so the part
  // needs the same palette to show the same colours.
  if (format->palette) SDL_SetColors(part, format->palette->colors, 0, format->palette->ncolors);
  // The surface may be run-length encoded by adjustForTransparency(); its plain pixels can be read
  // only while it is locked.
  SDL_LockSurface(_surface);
  SDL_LockSurface(part);
  // Surface rows run from the top while y counts from the bottom. With a height of 64, y = 8 and h
  // = 16 the copy starts at row 40 and ends at row 55, which is 8 rows above the bottom one.
  const int top_row = _surface->h - y - h;
  const size_t row_bytes = size_t(w) * format->BytesPerPixel;
  for (int row = 0; row < h; ++row) {
    const Uint8* source = static_cast<const Uint8*>(_surface->pixels) + (top_row + row) * _surface->pitch +
                          x * format->BytesPerPixel;
    std::memcpy(static_cast<Uint8*>(part->pixels) + row * part->pitch, source, row_bytes);
  }
  SDL_UnlockSurface(part);
  SDL_UnlockSurface(_surface);
  GphImage* image = wrapZoomed(part, factor);
  // The zoomed image has a surface of its own, so the part is no longer needed, whether or not the
  // zoom succeeded.
  SDL_FreeSurface(part);
  return image;
}

// The test comes before any output, so a refused path leaves no partial record in the stream. A
// name such as my pic.pcx would be read back as two tokens and shift everything after it.
int GphImage::write(std::ofstream& out) {
  // The reader takes the path as one token.
  if (_filename.empty() || _filename.find_first_of(" \t\r\n") != std::string::npos) {
    SYS_LOG("ERROR! Image path cannot be written as a record: " << _filename);
    return -1;
  }
  ShpRecordIo::writeToken(out, "<IMAGE>");
  ShpRecordIo::writeField(out, "FILENAME", _filename);
  ShpRecordIo::writeField(out, "TRANSPARENCY", _transparent ? 1 : 0);
  ShpRecordIo::writeToken(out, "</IMAGE>");
  return 0;
}
