#ifndef CLOTHING_H
#define CLOTHING_H

#include <fstream>
#include <list>
#include <string>

#include "Item.h"
#include "TrendoraTypes.h"

// A piece a doll can wear: a kind, one or more colours, a point value and
// where it sits on a doll, plus the state of its flight into the bag.
class Clothing : public Item {
 public:
  Clothing();
  Clothing(const std::string& name, const std::string& image_name, int index, tr_clothing_type type,
           int points, int x_offset, int y_offset, int src_x, int src_y, double x, double y, int width,
           int height);
  Clothing(const Clothing& other);
  Clothing& operator=(const Clothing& other);
  virtual ~Clothing();

  void assignment(const Sprite& other) override;
  Item* clone() const override;
  bool colorsAllowed(const std::list<tr_color_type>& colors) const override;
  // True when every colour of the piece is among level_colors.
  bool selectableForLevel(int level, const std::list<tr_color_type>& level_colors) const override;

  const std::string& getName() const;
  tr_clothing_type getType() const;
  const std::list<tr_color_type>& getColors() const;
  int getColorCount() const;
  // Kinds 5 to 11.
  bool isAccessory() const;
  bool hasColor(tr_color_type color) const;
  // Appends, even when the colour is already there.
  void addColor(tr_color_type color);
  // Removes the first occurrence, if any.
  void removeColor(tr_color_type color);

  int getPoints() const;
  void setPoints(int points);
  int getXOffset() const;
  int getYOffset() const;
  int getExitDelay() const;
  void setExitDelay(int exit_delay);

  // Fly-off path into the shopping bag; laid out and advanced by the play screen.
  int getFirstRadius() const;
  void setFirstRadius(int radius);
  int getSecondRadius() const;
  void setSecondRadius(int radius);
  int getFirstCenterX() const;
  void setFirstCenterX(int x);
  int getFirstCenterY() const;
  void setFirstCenterY(int y);
  int getSecondCenterX() const;
  void setSecondCenterX(int x);
  int getSecondCenterY() const;
  void setSecondCenterY(int y);
  double getFlightAngle() const;
  void setFlightAngle(double angle);

  // Reads a tagged clothing description (the opening <CLOTHING> already
  // consumed) whose picture lies in the add-ons folder. 0, or -1 (logged)
  // for a bad or incomplete description; the piece must then be discarded.
  int read(std::ifstream& in);

  // Milliseconds a piece of this kind waits on a finished doll; 0 for an
  // unknown kind.
  static int exitDelayForType(int type);

 protected:
  std::string _name;
  int _points = 0;
  tr_clothing_type _type = TR_HAT;
  int _x_offset = 0, _y_offset = 0;
  int _exit_delay = 0;
  int _first_radius = 0, _second_radius = 0;
  int _first_center_x = 0, _first_center_y = 0;
  int _second_center_x = 0, _second_center_y = 0;
  double _flight_angle = 0.0;
  std::list<tr_color_type> _colors;
};

#endif
