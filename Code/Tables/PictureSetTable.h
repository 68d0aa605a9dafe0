#ifndef PICTURE_SET_TABLE_H
#define PICTURE_SET_TABLE_H

// The second set of pictures: every file of "Textures/" drawn again from the
// same shapes with twice the pixels in each direction, under the same name
// in this folder of the resource folder. The generator writes it and the
// game reads from it when the picture is shown large.
namespace picture_set_table {

inline constexpr const char* DOUBLE_SET_FOLDER = "2x/";
inline constexpr int DOUBLE_SET_SCALE = 2;

}  // namespace picture_set_table

#endif
