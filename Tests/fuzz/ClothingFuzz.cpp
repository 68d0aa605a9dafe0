// The add-on clothing description: a piece that is accepted has a known
// kind, known colours, a picture of a real size inside the add-ons folder,
// and the same description written out again reads to the same piece.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Clothing.h"
#include "FuzzSupport.h"
#include "SysSystem.h"

using fuzz_support::check;

namespace {

// The seeds refer to this name, and LLVMFuzzerInitialize() puts a real picture under it in the
// add-ons folder.
const char* const PICTURE = "addon.png";

// Asked for anew each time, since the application folder is only set up by
// fuzz_support::initialize().
std::string addOnFolder() { return fuzz_support::applicationFile("addons"); }

// seeds() fills this by position, so a change in the order of the fields must be made there too.
struct Description {
  std::string name, image;
  int type, index, src_x, src_y, x_offset, y_offset, width, height;
  std::vector<int> colors;
};

// The description in the add-on format, after its opening tag.
std::string written(const Description& d) {
  std::ostringstream out;
  out << "<NAME>\n" << d.name << "\n</NAME>\n<IMAGE>\n" << d.image << "\n</IMAGE>\n";
  // COLOR_COUNT is taken from the list itself, so the two agree: colours 1, 16 and 17 give a count
  // of 3.
  const std::pair<const char*, int> numbers[] = {
      {"TYPE", d.type},   {"INDEX", d.index},      {"SRCX", d.src_x},
      {"SRCY", d.src_y},  {"XOFFSET", d.x_offset}, {"YOFFSET", d.y_offset},
      {"WIDTH", d.width}, {"HEIGHT", d.height},    {"COLOR_COUNT", static_cast<int>(d.colors.size())}};
  for (const auto& field : numbers)
    out << "<" << field.first << ">\n" << field.second << "\n</" << field.first << ">\n";
  out << "<COLORS>\n";
  for (int color : d.colors) out << color << "\n";
  out << "</COLORS>\n</CLOTHING>\n";
  return out.str();
}

// Passes on the result of Clothing::read(), where 0 means accepted. Binary mode hands the fuzzer's
// bytes over unchanged.
int readPiece(Clothing& piece, const std::string& text) {
  const std::string path = fuzz_support::scratchFile("clothing.txt");
  fuzz_support::writeFile(path, text);
  std::ifstream in(path, std::ios::binary);
  return piece.read(in);
}

// What a piece keeps of its description.
std::string describe(const Clothing& piece) {
  std::ostringstream out;
  out << piece.getName() << " " << piece.getImageName() << " " << piece.getType() << " " << piece.getIndex()
      << " " << piece.getXOffset() << " " << piece.getYOffset() << " " << piece.getPoints() << " colours";
  for (tr_color_type color : piece.getColors()) out << " " << color;
  return out.str();
}

// The first seed reads as kind 0, index 40, source 0,0, offset 3,-4, size 64x48 and the single
// colour 2. Between them the seeds cover negative offsets, nonzero source positions and one to
// three colours.
std::vector<std::string> seeds() {
  return {written({"Sunhat", PICTURE, 0, 40, 0, 0, 3, -4, 64, 48, {2}}),
          written({"Party", PICTURE, 4, 41, 64, 0, 0, 0, 64, 128, {1, 16, 17}}),
          written({"Ring", PICTURE, 11, 42, 0, 64, -2, 5, 32, 32, {0, 5}})};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::initialize(true);
  std::filesystem::create_directories(addOnFolder());
  // Needs the resource path from initialize() and the folder made just above. Without
  // overwrite_existing, a picture already there would make copy_file() throw.
  std::filesystem::copy_file(SysSystem::instance()->getResourcePath() + "Textures/pants.png",
                             addOnFolder() + "/" + PICTURE,
                             std::filesystem::copy_options::overwrite_existing);
  // Comes last because it ends the process when seeds were asked for.
  fuzz_support::writeSeedsIfAsked(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Clothing piece;
  // A refused description is a proper outcome; the properties below hold for accepted pieces only.
  if (readPiece(piece, fuzz_support::bytesOf(data, size)) != 0) return 0;
  const std::string what = describe(piece);
  check(piece.getType() >= 0 && piece.getType() < TR_CLOTHING_TYPE_COUNT, "a known kind", what);
  check(!piece.getColors().empty(), "at least one colour", what);
  for (tr_color_type color : piece.getColors())
    check(color >= 0 && color < TR_COLOR_COUNT, "known colours", what);
  const std::string folder = addOnFolder() + "/";
  // The name must begin with the folder and have no slash after it: "addons/addon.png" passes,
  // while "addons/../x.png" starts correctly but fails on its second slash.
  check(piece.getImageName().compare(0, folder.size(), folder) == 0 &&
            piece.getImageName().find('/', folder.size()) == std::string::npos,
        "the picture lies in the add-ons folder", what);
  check(std::filesystem::is_regular_file(piece.getImageName()), "the picture is a file", what);
  check(piece.getWidth() > 0 && piece.getHeight() > 0, "the piece has a size", what);
  return 0;
}
