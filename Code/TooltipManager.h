#ifndef TOOLTIP_MANAGER_H
#define TOOLTIP_MANAGER_H

#include <list>
#include <map>

#include "TrendoraTypes.h"

class GphAnimatedTexture;
class GphRect;

// The list of colour names shown next to the pointer after a right click on
// clothing or a doll, for two seconds.
class TooltipManager {
 public:
  static constexpr int ROW_WIDTH = 128;
  static constexpr int ROW_HEIGHT = 22;
  static constexpr int EDGE_HEIGHT = 2;
  static constexpr double SHOW_SECONDS = 2.0;

  TooltipManager();
  ~TooltipManager();

  void displayTooltips(double x, double y, const std::list<tr_color_type>& colors);
  void refresh(unsigned int elapsed_ms, double elapsed_seconds);
  void clear();
  void render();

  const std::list<tr_color_type>& getColors() const { return _colors; }
  double getTimeLeft() const { return _time_left; }
  double getX() const { return _x; }
  double getY() const { return _y; }
  // Centre y of the row that shows the colour at this position of the list.
  double getRowCentreY(int position) const;

 private:
  TooltipManager(const TooltipManager&) = delete;
  TooltipManager& operator=(const TooltipManager&) = delete;

  GphRect* _row;
  GphRect* _edge;
  std::map<tr_color_type, GphAnimatedTexture*> _textures;
  std::list<tr_color_type> _colors;
  double _time_left;
  double _x, _y;
};

#endif
