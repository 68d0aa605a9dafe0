/*
 * Holds a wearable piece's data, decides which colours it goes with, and fills a piece from an
 * add-on's tagged text. All copying runs through assignment(), whether by constructor, operator=
 * or clone(). read() gathers values tag by tag, partly in locals and partly straight in the
 * members, and sets up the picture only at the closing tag, once the kind, size and colours have
 * been checked. The flight fields are plain storage here; the code that moves the piece gives them
 * their meaning.
 */
#include "Clothing.h"

#include <algorithm>
#include <utility>

#include "ShpRecordIo.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"

namespace {

// The hat leaves a finished doll first, the shoes last.
const int EXIT_DELAYS[TR_CLOTHING_TYPE_COUNT] = {900,  1100, 1300, 1500, 1200, 1000,
                                                 1400, 1000, 1000, 1000, 1000, 1400};

const int CATALOG_POINTS = 25;
const int DRESS_POINTS = 50;

// A picture name from a description must stay inside the add-ons folder.
// A control character (a NUL above all) would make the path checked differ
// from the path kept.
bool isPlainFileName(const std::string& name) {
  // The cast matters where char is signed: bytes of 0x80 and up would otherwise be negative, count
  // as control characters and rule out names with non-ASCII letters.
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

Clothing::Clothing() : Item() {}

Clothing::Clothing(const std::string& name, const std::string& image_name, int index, tr_clothing_type type,
                   int points, int x_offset, int y_offset, int src_x, int src_y, double x, double y,
                   int width, int height)
    : Item(image_name, index, src_x, src_y, x, y, width, height),
      _name(name),
      _points(points),
      _type(type),
      _x_offset(x_offset),
      _y_offset(y_offset),
      _exit_delay(exitDelayForType(type)) {}

// The piece starts from the defaults, then assignment() copies both this class's fields and the
// Item part.
Clothing::Clothing(const Clothing& other) : Clothing() { assignment(other); }

Clothing& Clothing::operator=(const Clothing& other) {
  if (this != &other) assignment(other);
  return *this;
}

Clothing::~Clothing() {}

// Accepts any Sprite. A source that is not Clothing passes on only what Item::assignment() takes,
// and the clothing fields keep their values. A new member has to be added to this list, or copies
// and clones will silently lose it.
void Clothing::assignment(const Sprite& other) {
  if (&other == this) return;
  const Clothing* source = dynamic_cast<const Clothing*>(&other);
  if (source != nullptr) {
    _name = source->_name;
    _points = source->_points;
    _type = source->_type;
    _x_offset = source->_x_offset;
    _y_offset = source->_y_offset;
    _exit_delay = source->_exit_delay;
    _first_radius = source->_first_radius;
    _second_radius = source->_second_radius;
    _first_center_x = source->_first_center_x;
    _first_center_y = source->_first_center_y;
    _second_center_x = source->_second_center_x;
    _second_center_y = source->_second_center_y;
    _flight_angle = source->_flight_angle;
    _colors = source->_colors;
  }
  Item::assignment(other);
}

Item* Clothing::clone() const { return SysAllocation::create<Clothing>(*this); }

// The tests run from general to special: no colours asked for accepts everything, then one shared
// colour is enough. Failing that, a piece of one or two colours passes if one is neutral, and any
// piece passes if all the requested colours are neutral. So a neutral-plus-X piece goes with a
// lone non-neutral Y, while neutral-plus-X-plus-Z does not.
bool Clothing::colorsAllowed(const std::list<tr_color_type>& colors) const {
  if (colors.empty()) return true;
  for (tr_color_type color : _colors) {
    if (std::find(colors.begin(), colors.end(), color) != colors.end()) return true;
  }
  if (_colors.size() == 1 || _colors.size() == 2) {
    for (tr_color_type color : _colors) {
      if (isNeutralColor(color)) return true;
    }
  }
  return std::all_of(colors.begin(), colors.end(), [](tr_color_type color) { return isNeutralColor(color); });
}

bool Clothing::selectableForLevel(int, const std::list<tr_color_type>& level_colors) const {
  return std::all_of(_colors.begin(), _colors.end(), [&level_colors](tr_color_type color) {
    return std::find(level_colors.begin(), level_colors.end(), color) != level_colors.end();
  });
}

const std::string& Clothing::getName() const { return _name; }
tr_clothing_type Clothing::getType() const { return _type; }
const std::list<tr_color_type>& Clothing::getColors() const { return _colors; }
int Clothing::getColorCount() const { return static_cast<int>(_colors.size()); }
// Depends on the order of the enum: a kind inserted before or after TR_DRESS changes what counts
// as an accessory.
bool Clothing::isAccessory() const { return _type > TR_DRESS; }

bool Clothing::hasColor(tr_color_type color) const {
  return std::find(_colors.begin(), _colors.end(), color) != _colors.end();
}

void Clothing::addColor(tr_color_type color) { _colors.push_back(color); }

// As addColor() can store a colour twice, hasColor() may still be true after one removal.
void Clothing::removeColor(tr_color_type color) {
  auto found = std::find(_colors.begin(), _colors.end(), color);
  if (found != _colors.end()) _colors.erase(found);
}

int Clothing::getPoints() const { return _points; }
void Clothing::setPoints(int points) { _points = points; }
int Clothing::getXOffset() const { return _x_offset; }
int Clothing::getYOffset() const { return _y_offset; }
int Clothing::getExitDelay() const { return _exit_delay; }
void Clothing::setExitDelay(int exit_delay) { _exit_delay = exit_delay; }
int Clothing::getFirstRadius() const { return _first_radius; }
void Clothing::setFirstRadius(int radius) { _first_radius = radius; }
int Clothing::getSecondRadius() const { return _second_radius; }
void Clothing::setSecondRadius(int radius) { _second_radius = radius; }
int Clothing::getFirstCenterX() const { return _first_center_x; }
void Clothing::setFirstCenterX(int x) { _first_center_x = x; }
int Clothing::getFirstCenterY() const { return _first_center_y; }
void Clothing::setFirstCenterY(int y) { _first_center_y = y; }
int Clothing::getSecondCenterX() const { return _second_center_x; }
void Clothing::setSecondCenterX(int x) { _second_center_x = x; }
int Clothing::getSecondCenterY() const { return _second_center_y; }
void Clothing::setSecondCenterY(int y) { _second_center_y = y; }
double Clothing::getFlightAngle() const { return _flight_angle; }
void Clothing::setFlightAngle(double angle) { _flight_angle = angle; }

int Clothing::exitDelayForType(int type) {
  if (type < 0 || type >= TR_CLOTHING_TYPE_COUNT) return 0;
  return EXIT_DELAYS[type];
}

// Succeeds only by way of </CLOTHING>; every other way out returns -1. Members such as _name,
// _index and _colors are written as their tags arrive, so a failed read leaves the piece partly
// changed. Colours are appended, so reading into a piece that already has some would mix the two
// sets.
int Clothing::read(std::ifstream& in) {
  int src_x = 0, src_y = 0;
  int start_x = SLOT_X, start_y = SLOT_Y;
  int width = 0, height = 0;
  int color_count = 0;
  // Kept as a number until checked: a value outside the kinds is no kind.
  int type = _type;

  // The tags that hold one whole number each.
  const std::pair<const char*, int*> number_fields[] = {
      {"<TYPE>", &type},         {"<INDEX>", &_index},   {"<COLOR_COUNT>", &color_count},
      {"<SRCX>", &src_x},        {"<SRCY>", &src_y},     {"<XOFFSET>", &_x_offset},
      {"<YOFFSET>", &_y_offset}, {"<STARTX>", &start_x}, {"<STARTY>", &start_y},
      {"<WIDTH>", &width},       {"<HEIGHT>", &height}};
  // Gives the place to store a tag's number, or null for a tag outside the table, which then falls
  // through to the text and colour branches below.
  auto numberField = [&number_fields](const std::string& tag) -> int* {
    for (const auto& field : number_fields) {
      if (tag == field.first) return field.second;
    }
    return nullptr;
  };

  std::string tag;
  while (ShpRecordIo::readToken(in, tag)) {
    if (tag == "</CLOTHING>") {
      if (type < 0 || type >= TR_CLOTHING_TYPE_COUNT) {
        SYS_LOG("ERROR! Unknown clothing type: " << type);
        return -1;
      }
      _type = static_cast<tr_clothing_type>(type);
      if (width <= 0 || height <= 0) {
        SYS_LOG("ERROR! Picture size is not set: " << width << " x " << height);
        return -1;
      }
      // A piece without a colour would fit every level and every outfit.
      if (_colors.empty()) {
        SYS_LOG("ERROR! The clothing description has no colours");
        return -1;
      }
      // Left until the closing tag because the picture name, source position and size may come in
      // any order before it.
      int result = initialize(_image_name, src_x, src_y, start_x, start_y, width, height);
      // Points come from the kind, not from the description: 50 for a dress, 25 for anything else.
      // _type must already be set here, as it must for the exit delay.
      _points = _type == TR_DRESS ? DRESS_POINTS : CATALOG_POINTS;
      _exit_delay = exitDelayForType(_type);
      return result;
    }

    bool ok = true;
    if (int* number = numberField(tag)) {
      ok = ShpRecordIo::readField(in, *number);
    } else if (tag == "<NAME>") {
      ok = ShpRecordIo::readField(in, _name);
    } else if (tag == "<IMAGE>") {
      std::string file;
      ok = ShpRecordIo::readField(in, file);
      // The check comes before the name is joined to the folder, so a refused name never reaches
      // _image_name.
      if (ok && !isPlainFileName(file)) {
        SYS_LOG("ERROR! Refused add-on image name: " << file);
        return -1;
      }
      SysSystem* system = SysSystem::instance();
      _image_name = system->getApplicationDirectory() + system->getDirectoryDelimiter() + "addons/" + file;
    } else if (tag == "<COLORS>") {
      // <COLOR_COUNT> has to precede <COLORS>: the count starts at 0, and without it the loop
      // could not tell where the list ends.
      if (color_count <= 0) {
        SYS_LOG("Error: color count is not set, or is set to zero");
        return -1;
      }
      for (int i = 0; i < color_count && ok; ++i) {
        int color = 0;
        ok = ShpRecordIo::readValue(in, color);
        // Checked before the cast to the enum. TR_COLOR_COUNT itself is refused, since valid
        // values stop one below it.
        if (ok && (color < 0 || color >= TR_COLOR_COUNT)) {
          SYS_LOG("ERROR! Unknown color: " << color);
          return -1;
        }
        if (ok) _colors.push_back(static_cast<tr_color_type>(color));
      }
      std::string closing;
      // Takes the token after the last colour; left in the stream, it would come back to the main
      // loop as an unknown tag and fail the read.
      ok = ok && ShpRecordIo::readToken(in, closing);
    } else {
      SYS_LOG("Unknown tag: " << tag);
      return -1;
    }
    if (!ok) {
      // A failure at the end of the file means the text was cut short, so it leaves the loop for
      // the message below; any other failure is a bad value.
      if (!in.eof()) {
        SYS_LOG("ERROR! Bad value for tag " << tag);
        return -1;
      }
      break;
    }
  }
  SYS_LOG("ERROR! Clothing description ended before </CLOTHING>");
  return -1;
}
