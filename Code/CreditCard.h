#ifndef CREDITCARD_H
#define CREDITCARD_H

#include <list>
#include <string>

#include "Item.h"

// Buys a matching piece for a doll: dealt from level 4 on. A copy of the card
// plays a short swipe next to the doll (30 units left, then 30 right of
// where it started).
class CreditCard : public Item {
 public:
  CreditCard();
  CreditCard(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height);
  CreditCard(const CreditCard& other);
  CreditCard& operator=(const CreditCard& other);
  virtual ~CreditCard();

  void assignment(const Sprite& other) override;
  Item* clone() const override;
  bool colorsAllowed(const std::list<tr_color_type>& colors) const override;
  bool selectableForLevel(int level, const std::list<tr_color_type>& level_colors) const override;
  // Advances the swipe; a credit card never falls.
  void refresh(unsigned int elapsed_ms, double elapsed_seconds) override;

  // Starts the swipe from the card's current x.
  void process();
  bool isProcessing() const;
  bool isProcessingDone() const;

 protected:
  double _start_x;
  bool _processing;
  bool _swiped_left;
  bool _processing_done;
};

#endif
