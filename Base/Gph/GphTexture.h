#ifndef GPH_TEXTURE_H
#define GPH_TEXTURE_H

#include <fstream>
#include <list>
#include <map>
#include <string>

class GphImage;

// An OpenGL texture made from a whole image or a rectangle of one (a cell
// of a picture sheet). Textures of one image share a single OpenGL object,
// counted in _references; binding goes through a cache of the last name.
class GphTexture {
 public:
  GphTexture();
  // Takes over one reference to image; x, y is the rectangle's lower-left
  // corner, y counted from the bottom row.
  GphTexture(GphImage* image, int x, int y, int length, int width, bool modulate);
  GphTexture(const std::string& filename, bool transparent, bool modulate);
  GphTexture(const std::string& filename, bool transparent, int x, int y, int length, int width,
             bool modulate);
  GphTexture(const GphTexture& other);
  virtual ~GphTexture();

  // Tagged record "<TEXTURE>"; read is called after the opening tag.
  virtual int read(std::ifstream& in);
  virtual int write(std::ofstream& out);

  GphTexture& operator=(const GphTexture& other);

  // Binds the texture and applies its settings unless it is bound already.
  void prepareForRendering() const;
  // New rectangle; the texture coordinates follow (nothing is uploaded).
  void changeSubimage(int x, int y, int length, int width);

  void setMinFilter(int filter) { _min_filter = filter; }
  int getMinFilter() const { return _min_filter; }
  void setMagFilter(int filter) { _mag_filter = filter; }
  int getMagFilter() const { return _mag_filter; }
  void setHorizontalWrap(int wrap) { _horizontal_wrap = wrap; }
  int getHorizontalWrap() const { return _horizontal_wrap; }
  void setVerticalWrap(int wrap) { _vertical_wrap = wrap; }
  int getVerticalWrap() const { return _vertical_wrap; }
  void setTexturingMode(int mode) { _texturing_mode = mode; }
  int getTexturingMode() const { return _texturing_mode; }
  void setTextureId(unsigned int id) { _texture_id = id; }
  unsigned int getTextureId() const { return _texture_id; }
  GphImage* getImage() const { return _image; }
  // Copies four floats; null removes the colour.
  void setBlendColor(const float* color);
  const float* getBlendColor() const { return _blend_color; }

  // Texture coordinates of the rectangle's edges.
  float getLeft() const { return _left; }
  float getRight() const { return _right; }
  float getTop() const { return _top; }
  float getBottom() const { return _bottom; }
  int getX() const { return _x; }
  int getY() const { return _y; }
  int getLength() const { return _length; }
  int getWidth() const { return _width; }

  // Around a change of OpenGL context (full-screen switch): delete every
  // OpenGL object, then re-create and re-upload them from their images,
  // keeping sharing and counts.
  static void releaseTextures();
  static void restoreTextures();

  // Whether the picture is drawn larger or smaller than its pixels. Then
  // every texture keeps its coordinates half a texel inside its rectangle:
  // smoothing between texels would otherwise blend in a strip of the
  // neighbouring cell of the sheet. At the picture's own size texels land
  // on pixels and the rectangle is taken whole.
  static void setDrawnScaled(bool scaled);
  static bool isDrawnScaled() { return _drawn_scaled; }

  // How many textures use the OpenGL object name (0 when unknown).
  static int getReferenceCount(unsigned int textureId);
  // The OpenGL object made for image (0 when none).
  static unsigned int getTextureIdForImage(const GphImage* image);
  static const std::list<GphTexture*>& getTextureList() { return _texture_list; }
  // The name the binding cache believes bound (0: none).
  static unsigned int getLastTextureUsed() { return _last_texture_used; }
  // After binding or setting up a texture behind the cache's back: the next
  // texture used binds and sets itself up again.
  static void resetBindingCache();

 private:
  void setDefaults();
  // The rectangle constructors' common part, once the image is known.
  void setUp(GphImage* image, int x, int y, int length, int width, bool modulate);
  // Shares the image's OpenGL object or makes and uploads a new one.
  void createOrShareTextureObject();
  // Gives up this texture's use of its OpenGL object, deleting it with the last user.
  void releaseTextureObject();
  void computeTextureCoordinates();
  void addToTextureList();
  void uploadImage() const;
  static void deleteTextureObject(unsigned int id);
  static bool usingOpenGL();

  float _left = 0.0f;
  float _right = 1.0f;
  float _top = 1.0f;
  float _bottom = 0.0f;
  int _x = 0;
  int _y = 0;
  int _length = 0;
  int _width = 0;
  GphImage* _image = nullptr;
  unsigned int _texture_id = 0;
  int _min_filter = 0;
  int _mag_filter = 0;
  int _horizontal_wrap = 0;
  int _vertical_wrap = 0;
  int _texturing_mode = 0;
  float* _blend_color = nullptr;

  static std::list<GphTexture*> _texture_list;
  static std::map<const GphImage*, unsigned int> _textures;
  static std::map<unsigned int, int> _references;
  static unsigned int _last_texture_used;
  static bool _drawn_scaled;
  static int _last_texturing_mode;
};

#endif
