#ifndef GPH_PICTURE_SET_H
#define GPH_PICTURE_SET_H

#include <string>

// Which set of pictures textures are made from. Beside the resource
// folder's pictures there may be a double set: the same files, drawn with
// twice the pixels in each direction, in a folder of their own. Shown at
// more than DOUBLE_SET_ABOVE_SCALE window pixels per picture pixel, the
// picture is drawn from the double set; otherwise from the pictures at
// their own size. Cells, sizes and texture coordinates stay in the units of
// the single set whichever is in use: an image read from the double set
// reports half its pixels as its size.
class GphPictureSet {
 public:
  enum picture_set_type { PICTURE_SET_SINGLE = 1, PICTURE_SET_DOUBLE = 2 };

  static constexpr double DOUBLE_SET_ABOVE_SCALE = 1.25;

  // The set for a picture shown at that scale; the single set while no
  // double set is known.
  static picture_set_type forScale(double scale);

  // Where the double set lies below the resource folder (with its trailing
  // "/"); empty (the default) when there is none.
  static void setDoubleSetFolder(const std::string& folder);
  static const std::string& getDoubleSetFolder() { return _double_set_folder; }

  static picture_set_type getCurrent() { return _current; }
  // Which set pictures read from now on come from. The caller re-reads
  // what it has uploaded (the window does it around a mode change).
  static void setCurrent(picture_set_type set) { _current = set; }

  // The file to read for a picture of the resource folder: its double when
  // the double set is current and that file is there, else the path itself.
  // Pictures from anywhere else are always read from their own path.
  static std::string sourceOf(const std::string& path);
  // Picture pixels per unit of a file sourceOf gave for that path.
  static int pixelScaleOf(const std::string& path, const std::string& source) {
    return source == path ? 1 : 2;
  }

 private:
  static std::string _double_set_folder;
  static picture_set_type _current;
};

#endif
