/*
 * Moves a card copy through a short swipe in two legs. process() notes the current x and starts
 * it; refresh() then shifts the card frame by frame, first to the left limit and then to the right
 * one, with _swiped_left telling the legs apart. Once _processing_done is set, refresh() does
 * nothing more and the owner can drop the card.
 */
#include "CreditCard.h"

#include "SysAllocation.h"

CreditCard::CreditCard()
    : Item(), _start_x(0.0), _processing(false), _swiped_left(false), _processing_done(false) {
  _powerup = true;
}

CreditCard::CreditCard(const std::string& image_name, int src_x, int src_y, double x, double y, int width,
                       int height)
    : Item(image_name, 0, src_x, src_y, x, y, width, height),
      _start_x(0.0),
      _processing(false),
      _swiped_left(false),
      _processing_done(false) {
  _powerup = true;
}

CreditCard::CreditCard(const CreditCard& other) : CreditCard() { assignment(other); }

CreditCard& CreditCard::operator=(const CreditCard& other) {
  if (this != &other) assignment(other);
  return *this;
}

CreditCard::~CreditCard() {}

void CreditCard::assignment(const Sprite& other) {
  if (&other == this) return;
  const CreditCard* source = dynamic_cast<const CreditCard*>(&other);
  // The source may be another kind of sprite. The swipe fields are copied just when it is a card;
  // the Item part is copied either way.
  if (source != nullptr) {
    _start_x = source->_start_x;
    _processing = source->_processing;
    _swiped_left = source->_swiped_left;
    _processing_done = source->_processing_done;
  }
  Item::assignment(other);
}

Item* CreditCard::clone() const { return SysAllocation::create<CreditCard>(*this); }

bool CreditCard::colorsAllowed(const std::list<tr_color_type>&) const { return true; }

bool CreditCard::selectableForLevel(int level, const std::list<tr_color_type>&) const { return level > 3; }

void CreditCard::process() {
  _start_x = getX();
  _processing = true;
}

bool CreditCard::isProcessing() const { return _processing; }

bool CreditCard::isProcessingDone() const { return _processing_done; }

void CreditCard::refresh(unsigned int, double elapsed_seconds) {
  const double SPEED = 200.0;
  const double REACH = 30.0;
  if (!_processing || _processing_done) return;
  // A start x of 100 gives the limits 70 and 130. At 200 units a second a 50 ms frame moves 10
  // units, and a step that would pass a limit is cut short to land on it, so a long frame cannot
  // stretch the swipe.
  double step = SPEED * elapsed_seconds;
  if (!_swiped_left) {
    double target = _start_x - REACH;
    if (getX() - step < target) {
      translate(target - getX(), 0.0, 0.0);
      _swiped_left = true;
    } else {
      translate(-step, 0.0, 0.0);
    }
  } else {
    double target = _start_x + REACH;
    if (getX() + step > target) {
      translate(target - getX(), 0.0, 0.0);
      _processing_done = true;
    } else {
      translate(step, 0.0, 0.0);
    }
  }
}
