/*
 * These tests fix the rules that decide which items may be dealt and how they behave afterwards.
 * Clothing is judged by its colours against the outfit and against the level, while power-ups
 * ignore colours and depend on the level number. Most tests run a table of small cases, building a
 * fresh piece for each row. The credit card tests step its swipe refresh by refresh, since its
 * state between steps has to survive cloning and assignment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "Bleach.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "GiftBox.h"
#include "ModelTestSupport.h"
#include "Scissors.h"

namespace {

using model_test::Colours;
using model_test::colours;

// Starts from a default piece and adds the colours in the order given, duplicates included, so a
// row can state its colours as plain numbers.
Clothing pieceOf(std::initializer_list<int> values) {
  Clothing piece;
  for (int value : values) piece.addColor(static_cast<tr_color_type>(value));
  return piece;
}

TEST(Clothing, ColoursAllowedInAnOutfit) {
  // The rows treat 1, 5 and 16 as neutral. A piece passes if the outfit is empty or all neutral,
  // if the two share a colour, or if the piece has at most two colours and one is neutral. So {5,
  // 3} goes with {7, 9}, but {5, 3, 8} does not.
  struct Case {
    std::initializer_list<int> piece;
    std::initializer_list<int> outfit;
    bool allowed;
  } cases[] = {
      {{3}, {}, true},              // nothing worn yet
      {{3, 7}, {7, 9}, true},       // shares a colour
      {{3}, {7, 9}, false},         // shares nothing
      {{5, 3}, {7, 9}, true},       // two colours, one neutral
      {{16}, {7, 9}, true},         // neutral alone
      {{1, 8}, {2}, true},          // two colours, one neutral
      {{5, 3, 8}, {7, 9}, false},   // three colours: neutral does not help
      {{5, 3, 8}, {8, 9}, true},    // ... but a shared colour does
      {{5, 3, 8}, {16, 1}, true},   // ... and so does an all-neutral outfit
      {{3, 8}, {16, 5, 1}, true},   // anything goes with neutral colours
      {{3, 8}, {16, 5, 2}, false},  // one real colour in the outfit must be met
      {{}, {2}, false},             // a piece without colours matches nothing
  };
  for (const Case& c : cases) {
    Clothing piece = pieceOf(c.piece);
    EXPECT_EQ(piece.colorsAllowed(colours(c.outfit)), c.allowed)
        << "piece " << ::testing::PrintToString(std::vector<int>(c.piece)) << " outfit "
        << ::testing::PrintToString(std::vector<int>(c.outfit));
  }
}

TEST(Clothing, SelectableWhenEveryColourIsInPlay) {
  Colours level = colours({2, 7, 14, 16, 17});
  // One colour out of play is enough to refuse a piece, as 3 does in {7, 3}. A piece without
  // colours passes because nothing in it can fail, although the outfit rule above refuses it.
  struct Case {
    std::initializer_list<int> piece;
    bool selectable;
  } cases[] = {{{2}, true}, {{7, 16}, true}, {{7, 3}, false}, {{3}, false}, {{}, true}, {{2, 9, 16}, false}};
  for (const Case& c : cases) {
    Clothing piece = pieceOf(c.piece);
    EXPECT_EQ(piece.selectableForLevel(1, level), c.selectable)
        << ::testing::PrintToString(std::vector<int>(c.piece));
    // The level number itself plays no part.
    EXPECT_EQ(piece.selectableForLevel(50, level), c.selectable);
  }
}

TEST(Clothing, ColourListKeepsDuplicatesAndRemovesOneAtATime) {
  Clothing piece = pieceOf({4, 9, 4});
  EXPECT_EQ(piece.getColorCount(), 3);
  // Just the first match goes: {4, 9, 4} becomes {9, 4}, so the piece still has colour 4. Removing
  // a colour it lacks, as with 12, changes nothing.
  piece.removeColor(TR_COLOR_4);
  EXPECT_EQ(piece.getColors(), colours({9, 4}));
  piece.removeColor(TR_COLOR_12);
  EXPECT_EQ(piece.getColorCount(), 2);
  EXPECT_TRUE(piece.hasColor(TR_COLOR_4));
}

TEST(Clothing, AccessoriesAreTheKindsAboveTheDress) {
  // The check relies on the order of the enumeration, so a kind inserted before TR_DRESS stops
  // being an accessory. The loop also makes a newly added kind fail until it has a delay above
  // zero.
  for (int kind = 0; kind < TR_CLOTHING_TYPE_COUNT; ++kind) {
    Clothing piece("x", "model_test_sheet.png", 0, static_cast<tr_clothing_type>(kind), 25, 0, 0, 0, 0, 0, 0,
                   10, 10);
    EXPECT_EQ(piece.isAccessory(), kind > TR_DRESS) << kind;
    EXPECT_GT(piece.getExitDelay(), 0) << kind;
  }
}

TEST(Clothing, WaitsOnAFinishedDollForTheTimeOfItsKind) {
  // The hat leaves first, then the top, the dress, the bottom, the shoes last.
  struct Case {
    int kind;
    int exit_delay;
  } cases[] = {{TR_HAT, 900},
               {TR_TOP, 1100},
               {TR_BOTTOM, 1300},
               {TR_SHOES, 1500},
               {TR_DRESS, 1200},
               {TR_ACCESSORY, 1000},
               {TR_PURSE, 1400},
               {TR_PURSE_2, 1000},
               {TR_JEWELRY, 1000},
               {TR_JACKET, 1000},
               {TR_SCARF, 1000},
               {TR_PET, 1400},
               {TR_CLOTHING_TYPE_COUNT, 0}};
  for (const Case& c : cases) {
    Clothing piece("x", "model_test_sheet.png", 0, static_cast<tr_clothing_type>(c.kind), 25, 0, 0, 0, 0, 0,
                   0, 10, 10);
    EXPECT_EQ(piece.getExitDelay(), c.exit_delay) << "kind " << c.kind;
    // The delay must come along with the copy and not fall back to that of a default piece.
    Clothing copy(piece);
    EXPECT_EQ(copy.getExitDelay(), c.exit_delay) << "copy of kind " << c.kind;
  }
}

TEST(Powerups, AreDealtFromTheirOwnLevelsWhateverTheColours) {
  std::vector<std::unique_ptr<Item>> powerups;
  powerups.emplace_back(new Bleach());
  powerups.emplace_back(new Scissors());
  powerups.emplace_back(new CreditCard());
  powerups.emplace_back(new GiftBox());
  // These entries match the power-ups by index, so both lists must keep the same order: the
  // scissors, second in line, are refused at level 2 and dealt from level 3 on.
  const int first_level[] = {2, 3, 4, 6};
  for (size_t i = 0; i < powerups.size(); ++i) {
    EXPECT_TRUE(powerups[i]->isPowerup());
    EXPECT_TRUE(powerups[i]->colorsAllowed(colours({3, 9})));
    for (int level = 1; level <= 12; ++level) {
      // An empty colour list is passed on purpose: the level number alone has to decide.
      EXPECT_EQ(powerups[i]->selectableForLevel(level, Colours()), level >= first_level[i])
          << "power-up " << i << " level " << level;
    }
  }
}

TEST(Powerups, CopiesKeepTheirClass) {
  std::vector<std::unique_ptr<Item>> powerups;
  powerups.emplace_back(new Bleach("bleach.png", 0, 0, 217, 567, 32, 51));
  powerups.emplace_back(new Scissors("scissors.png", 0, 0, 208, 559, 49, 32));
  powerups.emplace_back(new GiftBox("giftbox.png", 0, 0, 212, 562, 41, 38));
  for (const auto& powerup : powerups) {
    // clone returns a plain pointer that the caller must delete, hence the unique_ptr. The typeid
    // comparison looks at the objects behind the base pointers, so a clone cut down to a base
    // class would fail.
    std::unique_ptr<Item> copy(powerup->clone());
    EXPECT_EQ(typeid(*copy), typeid(*powerup));
    EXPECT_TRUE(copy->isPowerup());
    EXPECT_TRUE(copy->matches(powerup->getImageName(), 0));
    EXPECT_DOUBLE_EQ(copy->getX(), powerup->getX());
  }
}

TEST(CreditCard, SwipesThirtyLeftThenThirtyRightOfItsStart) {
  CreditCard card("creditcard.png", 0, 0, 210, 557, 45, 28);
  card.refresh(100, 0.1);
  EXPECT_DOUBLE_EQ(card.getX(), 210.0) << "a card that was never processed stays put";

  card.process();
  // Each refresh moves the card 20. From 210 it goes to 190, then stops at the left limit 210 - 30
  // = 180 instead of 170, turns, and reaches 240 in three steps.
  const double expected[] = {190.0, 180.0, 200.0, 220.0, 240.0};
  for (double x : expected) {
    card.refresh(100, 0.1);
    EXPECT_NEAR(card.getX(), x, 1e-9);
    EXPECT_FALSE(card.isProcessingDone());
  }
  // Arriving at 240 does not yet count as done; it takes one more refresh, which leaves the card
  // in place and sets the flag.
  card.refresh(100, 0.1);
  EXPECT_NEAR(card.getX(), 240.0, 1e-9);
  EXPECT_TRUE(card.isProcessingDone());
  card.refresh(100, 0.1);
  EXPECT_NEAR(card.getX(), 240.0, 1e-9);
  EXPECT_DOUBLE_EQ(card.getY(), 557.0);
}

TEST(CreditCard, ACopyOfASwipingCardCarriesOn) {
  CreditCard card("creditcard.png", 0, 0, 210, 557, 45, 28);
  card.process();
  card.refresh(100, 0.1);
  card.refresh(100, 0.1);  // first leg over at 180
  // The copy is taken at the turning point, so reaching 200 proves that the direction and the
  // running state were copied as well as the position. The original stays at 180, so the two move
  // independently.
  std::unique_ptr<Item> copy(card.clone());
  copy->refresh(100, 0.1);
  EXPECT_NEAR(copy->getX(), 200.0, 1e-9);
  EXPECT_NEAR(card.getX(), 180.0, 1e-9);

  CreditCard assigned;
  assigned = card;
  assigned.refresh(100, 0.1);
  EXPECT_NEAR(assigned.getX(), 200.0, 1e-9);
}

TEST(CreditCard, NeverFalls) {
  CreditCard card("creditcard.png", 0, 0, 210, 557, 45, 28);
  // A fall request has no effect on a card: its height is still 557 after the next refresh.
  card.fall();
  card.refresh(100, 0.1);
  EXPECT_DOUBLE_EQ(card.getY(), 557.0);
}

}  // namespace
