#ifndef MODEL_TEST_SUPPORT_H
#define MODEL_TEST_SUPPORT_H

#include <functional>
#include <initializer_list>
#include <list>
#include <set>
#include <string>

#include "TrendoraTypes.h"

class Item;

namespace model_test {

using Colours = std::list<tr_color_type>;

// A colour list from plain numbers, as the cases write them.
Colours colours(std::initializer_list<int> values);

// The resource folder (with "Textures/") the model tests read from: every
// clothing and power-up sheet, plus "model_test_sheet.png" (256 x 256) for
// hand-made items. Taken from the build's generated resources when they are
// complete, otherwise written as blank pictures of the right sizes.
const std::string& resourceFolder();

// A second folder like it, but without the named sheet files.
std::string resourceFolderWithout(const std::set<std::string>& missing_files);

// A folder without any sheet.
std::string emptyResourceFolder();

// Points the resource path at a folder for one scope.
class ResourcePathScope {
 public:
  explicit ResourcePathScope(const std::string& folder);
  ~ResourcePathScope();

 private:
  std::string _previous;
};

// Everything the test program has logged so far.
std::string logText();

// A stand-in for the play screen: what the dealer asks about the board.
struct FakeBoard {
  std::set<Item*> shelved;
  bool similar_shelved = false;
  bool usable = true;
  bool isIdenticalItemShelved(Item* item) const { return shelved.count(item) > 0; }
  bool isSimilarItemShelved(Item*) const { return similar_shelved; }
  bool canUseItem(Item*) const { return usable; }
};

// Every rand() of the test program comes from here: a fixed generator by
// default, or a script while a ScriptedRandom lives.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::function<int()> next);
  ~ScriptedRandom();
};

}  // namespace model_test

#endif
