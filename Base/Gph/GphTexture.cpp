/*
 * Presents a cell of an image as an OpenGL texture and lets textures cut from the same image share
 * one texture object. Static tables map an image to its texture name and count the users of that
 * name, and a list of textures lets coordinates and names be renewed together. A binding cache
 * skips repeated binds, so code that deletes names must keep it in step. When the context changes,
 * releaseTextures deletes the names but leaves ids and tables standing, and restoreTextures
 * rebuilds from them.
 */
#include "GphTexture.h"

#include <GL/gl.h>

#include <algorithm>
#include <set>

#include "GphImage.h"
#include "GphLayerCache.h"
#include "GphUtils.h"
#include "GphWindow.h"
#include "ShpRecordIo.h"
#include "SysAllocation.h"
#include "SysLog.h"

std::list<GphTexture*> GphTexture::_texture_list;
std::map<const GphImage*, unsigned int> GphTexture::_textures;
// Number of textures using each name; the last one to let go deletes the object.
std::map<unsigned int, int> GphTexture::_references;
unsigned int GphTexture::_last_texture_used = 0;
bool GphTexture::_drawn_scaled = false;
int GphTexture::_last_texturing_mode = 0;

GphTexture::GphTexture() {
  setDefaults();
  _texture_list.push_back(this);
}

GphTexture::GphTexture(GphImage* image, int x, int y, int length, int width, bool modulate) {
  setDefaults();
  setUp(image, x, y, length, width, modulate);
}

GphTexture::GphTexture(const std::string& filename, bool transparent, bool modulate) {
  setDefaults();
  GphImage* image = GphImage::instance(filename, transparent);
  if (image) setUp(image, 0, 0, int(image->getLength()), int(image->getWidth()), modulate);
}

GphTexture::GphTexture(const std::string& filename, bool transparent, int x, int y, int length, int width,
                       bool modulate) {
  setDefaults();
  setUp(GphImage::instance(filename, transparent), x, y, length, width, modulate);
}

GphTexture::GphTexture(const GphTexture& other) {
  setDefaults();
  *this = other;
  addToTextureList();
}

GphTexture::~GphTexture() {
  auto self = std::find(_texture_list.begin(), _texture_list.end(), this);
  if (self != _texture_list.end()) _texture_list.erase(self);
  delete[] _blend_color;
  _blend_color = nullptr;
  // The texture object goes before the image, so that the last user does not leave _textures with
  // a key to an image already released.
  releaseTextureObject();
  if (_image) GphImage::release(_image);
}

void GphTexture::setDefaults() {
  _min_filter = GL_LINEAR;
  _mag_filter = GL_LINEAR;
  _horizontal_wrap = GL_REPEAT;
  _vertical_wrap = GL_REPEAT;
  _texturing_mode = GL_DECAL;
}

bool GphTexture::usingOpenGL() {
  const GphWindow* window = GphWindow::instance();
  return window && window->usingOpenGL();
}

void GphTexture::resetBindingCache() {
  _last_texture_used = 0;
  _last_texturing_mode = 0;
}

// Without OpenGL the work ends once the image, cell and mode are stored. A transparent picture
// needs modulate because decal mode would not pass the texture's alpha on to blending.
void GphTexture::setUp(GphImage* image, int x, int y, int length, int width, bool modulate) {
  _image = image;
  _x = x;
  _y = y;
  _length = length;
  _width = width;
  if (!_image) return;
  _texturing_mode = (_image->isTransparent() || modulate) ? GL_MODULATE : GL_DECAL;
  if (!usingOpenGL()) return;
  createOrShareTextureObject();
  addToTextureList();
  computeTextureCoordinates();
}

// The destructor removes a single entry, so a duplicate would leave a dangling pointer in the
// list.
void GphTexture::addToTextureList() {
  if (std::find(_texture_list.begin(), _texture_list.end(), this) == _texture_list.end()) {
    _texture_list.push_back(this);
  }
}

// Expects _texture_id to be 0, since an id still held would be overwritten without lowering its
// count. Three cells of one image end up with one name and a count of 3, and only the first of
// them uploads.
void GphTexture::createOrShareTextureObject() {
  if (!_image || !usingOpenGL()) return;
  auto shared = _textures.find(_image);
  if (shared != _textures.end()) {
    _texture_id = shared->second;
    ++_references[_texture_id];
    return;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  _texture_id = name;
  _textures[_image] = name;
  _references[name] = 1;
  // Binding comes first because the upload goes into whichever texture is bound.
  prepareForRendering();
  uploadImage();
}

// A depth of 24 bits gives 3 components and 32 gives 4. The pixels can be released straight after
// the upload because OpenGL has copied them by then.
void GphTexture::uploadImage() const {
  const unsigned char* pixels = _image->getPixels();
  if (pixels) {
    // Rows of three-byte pixels are not padded to four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // At its own pixels: a double picture's coordinates are still those of its size.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(_image->getColorDepth() / 8), GLsizei(_image->getPixelLength()),
                 GLsizei(_image->getPixelWidth()), 0, _image->getPixelFormat(), _image->getPixelType(),
                 pixels);
  }
  _image->releasePixels();
}

void GphTexture::deleteTextureObject(unsigned int id) {
  if (usingOpenGL()) {
    const GLuint name = id;
    glDeleteTextures(1, &name);
  }
  // A later texture may be handed the same name; it must still be bound.
  if (_last_texture_used == id) _last_texture_used = 0;
}

// With a count of 2 this texture merely drops its id and the object stays for the other user; with
// 1 the table entries go and the object is deleted. A second call finds id 0 and does nothing.
void GphTexture::releaseTextureObject() {
  if (_texture_id == 0) return;
  auto reference = _references.find(_texture_id);
  if (reference == _references.end()) {
    deleteTextureObject(_texture_id);
  } else if (--reference->second < 1) {
    _references.erase(reference);
    for (auto entry = _textures.begin(); entry != _textures.end();) {
      entry = entry->second == _texture_id ? _textures.erase(entry) : std::next(entry);
    }
    deleteTextureObject(_texture_id);
  }
  _texture_id = 0;
}

// In an image 64 long, a cell at 16 with length 16 runs from 0.25 to 0.5. When drawn scaled,
// linear filtering would mix in neighbouring cells, so half a texel comes off each side: 16.5 / 64
// to 31.5 / 64, or 16.25 / 64 to 31.75 / 64 at a pixel scale of 2. Rows count from the bottom, so
// top is the larger value.
void GphTexture::computeTextureCoordinates() {
  if (!_image || _image->getLength() == 0 || _image->getWidth() == 0) return;
  const float length = float(_image->getLength());
  const float width = float(_image->getWidth());
  // Half a texel of the uploaded pixels, in picture units; none for a
  // rectangle too thin to give it.
  const float texel = 1.0f / float(_image->getPixelScale());
  const float inset_x = _drawn_scaled && _length > 1 ? texel / 2 : 0.0f;
  const float inset_y = _drawn_scaled && _width > 1 ? texel / 2 : 0.0f;
  _left = (float(_x) + inset_x) / length;
  _right = (float(_x + _length) - inset_x) / length;
  _top = (float(_y + _width) - inset_y) / width;
  _bottom = (float(_y) + inset_y) / width;
}

void GphTexture::setDrawnScaled(bool scaled) {
  if (scaled == _drawn_scaled) return;
  _drawn_scaled = scaled;
  for (GphTexture* texture : _texture_list) texture->computeTextureCoordinates();
}

// Only the cell and its coordinates change; the uploaded object stays. The cell is not checked
// against the image's size.
void GphTexture::changeSubimage(int x, int y, int length, int width) {
  _x = x;
  _y = y;
  _length = length;
  _width = width;
  if (usingOpenGL()) computeTextureCoordinates();
}

void GphTexture::setBlendColor(const float* color) {
  if (!color) {
    delete[] _blend_color;
    _blend_color = nullptr;
    return;
  }
  if (!_blend_color) _blend_color = new (std::nothrow) float[4];
  if (!_blend_color) SysAllocation::exitOnFailedAllocation();
  std::copy(color, color + 4, _blend_color);
}

// Filters and wraps belong to the bound object and are sent with each new bind. Nothing is sent
// while the same name stays bound, so a changed setting waits for the next real bind.
void GphTexture::prepareForRendering() const {
  if (!usingOpenGL() || _texture_id == _last_texture_used) return;
  glBindTexture(GL_TEXTURE_2D, _texture_id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, _mag_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, _horizontal_wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, _vertical_wrap);
  // The environment mode belongs to the texture unit and not to the texture object, so it outlives
  // a bind and has a cache of its own.
  if (_texturing_mode != _last_texturing_mode) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, _texturing_mode);
    _last_texturing_mode = _texturing_mode;
  }
  if (_texturing_mode == GL_BLEND && _blend_color)
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, _blend_color);
  _last_texture_used = _texture_id;
}

GphTexture& GphTexture::operator=(const GphTexture& other) {
  if (this == &other) return *this;
  _left = other._left;
  _right = other._right;
  _top = other._top;
  _bottom = other._bottom;
  _x = other._x;
  _y = other._y;
  _length = other._length;
  _width = other._width;
  _min_filter = other._min_filter;
  _mag_filter = other._mag_filter;
  _horizontal_wrap = other._horizontal_wrap;
  _vertical_wrap = other._vertical_wrap;
  _texturing_mode = other._texturing_mode;
  // The new image is obtained before the previous one is released, so assigning between textures
  // of one picture does not give the image up in between. The present texture object and its count
  // then stay as they are.
  GphImage* previous = _image;
  _image =
      other._image ? GphImage::instance(other._image->getFilename(), other._image->isTransparent()) : nullptr;
  // An object made for another picture would show the wrong pixels.
  if (previous != _image) releaseTextureObject();
  if (previous) GphImage::release(previous);
  setBlendColor(other._blend_color);
  if (_texture_id == 0 && other._texture_id != 0 && _image && usingOpenGL()) {
    createOrShareTextureObject();
    addToTextureList();
  }
  return *this;
}

// Keeps the ids, the name table and the counts, because restoreTextures reads them to see which
// textures need a new object. The set ensures that a name shared by several textures is deleted
// once.
void GphTexture::releaseTextures() {
  if (!usingOpenGL()) return;
  GphLayerCache::releaseAll();
  std::set<const GphImage*> released;
  for (const GphTexture* texture : _texture_list) {
    if (texture->_texture_id != 0 && texture->_image && released.insert(texture->_image).second) {
      const GLuint name = texture->_texture_id;
      glDeleteTextures(1, &name);
    }
  }
  resetBindingCache();
}

void GphTexture::restoreTextures() {
  if (!usingOpenGL()) return;
  // The new context knows no texture, so nothing is bound, whatever the cache says.
  resetBindingCache();
  // New names may equal old ones of images not yet renewed: look counts up in
  // the old tables and build fresh ones.
  const std::map<const GphImage*, unsigned int> old_textures = _textures;
  const std::map<unsigned int, int> old_references = _references;
  _textures.clear();
  _references.clear();
  // The first texture of an image makes the new object, taking over the old count, and the rest
  // pick up its name from here.
  std::map<const GphImage*, unsigned int> renewed;
  for (GphTexture* texture : _texture_list) {
    if (texture->_texture_id == 0 || !texture->_image) continue;
    auto done = renewed.find(texture->_image);
    if (done != renewed.end()) {
      texture->_texture_id = done->second;
      continue;
    }
    auto old_name = old_textures.find(texture->_image);
    auto old_count = old_references.find(texture->_texture_id);
    if (old_name == old_textures.end() || old_count == old_references.end()) {
      SYS_LOG("Failed to find reference count for texture id");
      continue;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    texture->_texture_id = name;
    _textures[texture->_image] = name;
    _references[name] = old_count->second;
    texture->prepareForRendering();
    texture->uploadImage();
    renewed[texture->_image] = name;
  }
  // A picture may now come from the other set, with another texel size.
  for (GphTexture* texture : _texture_list) texture->computeTextureCoordinates();
}

int GphTexture::getReferenceCount(unsigned int textureId) {
  auto found = _references.find(textureId);
  return found == _references.end() ? 0 : found->second;
}

// OpenGL never hands out 0 as a name, so 0 can stand for no texture.
unsigned int GphTexture::getTextureIdForImage(const GphImage* image) {
  auto found = _textures.find(image);
  return found == _textures.end() ? 0 : found->second;
}

// The texture object is made only after the entire record was read, because creating it binds with
// the filters, wraps and mode, which may follow the image. An image in the record resets the cell
// to the full picture.
int GphTexture::read(std::ifstream& in) {
  const int result = ShpRecordIo::readRecord(in, "</TEXTURE>", [this, &in](const std::string& tag) {
    if (tag == "<IMAGE>") {
      GphImage* image = GphImage::instance(in);
      if (!image) return -1;
      releaseTextureObject();
      if (_image) GphImage::release(_image);
      _image = image;
      _x = 0;
      _y = 0;
      _length = int(image->getLength());
      _width = int(image->getWidth());
      return 0;
    }
    if (tag == "<MIN_FILTER>") return ShpRecordIo::readFieldResult(in, _min_filter);
    if (tag == "<MAG_FILTER>") return ShpRecordIo::readFieldResult(in, _mag_filter);
    if (tag == "<S_WRAP>") return ShpRecordIo::readFieldResult(in, _horizontal_wrap);
    if (tag == "<T_WRAP>") return ShpRecordIo::readFieldResult(in, _vertical_wrap);
    if (tag == "<MODE>") return ShpRecordIo::readFieldResult(in, _texturing_mode);
    if (tag == "<BLEND_COLOR>") {
      float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
      if (_blend_color) std::copy(_blend_color, _blend_color + 4, color);
      const bool complete = ShpRecordIo::readFieldValues(in, color, 4);
      setBlendColor(color);
      return complete ? 0 : -1;
    }
    return ShpRecordIo::UNKNOWN_TAG;
  });
  if (result == 0 && _image && _texture_id == 0 && usingOpenGL()) {
    createOrShareTextureObject();
    addToTextureList();
  }
  return result;
}

// The cell is not written, so a texture read back covers the full picture. A failure of the image
// returns at once, without the closing tag.
int GphTexture::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<TEXTURE>");
  ShpRecordIo::writeField(out, "MIN_FILTER", _min_filter);
  ShpRecordIo::writeField(out, "MAG_FILTER", _mag_filter);
  ShpRecordIo::writeField(out, "S_WRAP", _horizontal_wrap);
  ShpRecordIo::writeField(out, "T_WRAP", _vertical_wrap);
  ShpRecordIo::writeField(out, "MODE", _texturing_mode);
  if (_blend_color) {
    ShpRecordIo::writeToken(out, "<BLEND_COLOR>");
    out << _blend_color[0] << " " << _blend_color[1] << " " << _blend_color[2] << " " << _blend_color[3]
        << std::endl;
    ShpRecordIo::writeToken(out, "</BLEND_COLOR>");
  }
  if (_image) {
    const int result = _image->write(out);
    if (result != 0) return result;
  }
  ShpRecordIo::writeToken(out, "</TEXTURE>");
  return 0;
}
