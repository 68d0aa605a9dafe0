#ifndef POWER_UP_PICTURES_H
#define POWER_UP_PICTURES_H

#include <cairo.h>

#include <string>

// The four power-ups (in the order of the sheet table), each drawn into the cell (0, 0, w, h) at the top-left
// of cr's user space, where w and h are the cell's size.
enum PowerUpKind { POWER_UP_BLEACH, POWER_UP_SCISSORS, POWER_UP_CREDIT_CARD, POWER_UP_GIFT_BOX };

struct PowerUpPicture {
  PowerUpKind kind;
  const char* file;  // e.g. "bleach.png"
  int sheet_width, sheet_height;
  int cell_width, cell_height;  // the cell sits in the sheet's bottom-left corner
};

const PowerUpPicture* powerUpPictures(int& count);

void drawPowerUp(cairo_t* cr, PowerUpKind kind);

#endif
