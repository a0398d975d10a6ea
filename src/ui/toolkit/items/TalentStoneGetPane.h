#pragma once

#include "game/records/ItemDB.h"
#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {

class Event;
class GameButton;
class GameList;
class ImageNumbers;

/// The pop-up in which items of the bag of kinds 1 to 3 are turned into talent stones: up to six
/// kinds, each with a count, chosen from a snapshot of the bag taken when it is made, and sent in
/// one request. The choice lives in its two lists only; the bag changes when the server says so.
class TalentStoneGetPane : public SpritePane {
 public:
  static constexpr int GuildMaxAllocte = 6;

  TalentStoneGetPane() : SpritePane(700, 410) {}
  ~TalentStoneGetPane() override;

  /// Empty when the snapshot holds nothing.
  const Ref<GameList>& sourceList() const { return sourceList_; }
  const Ref<GameList>& chosenList() const { return chosenList_; }
  const Ref<GameButton>& convertButton() const { return convertButton_; }
  /// Talent stones that the choice is worth.
  int choiceValue() const;

  /// By count, most first (1), or by quality, highest first (2).
  void sort(int order);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onItemChange(Event& event);
  /// Sets the count of the item's entry in the list, removing it at 0 or less, or appends one.
  static void setCount(GameList& list, int itemId, int count, bool appends);
  void showValue();
  void convert();

  Ref<GameList> sourceList_;
  Ref<GameList> chosenList_;
  Ref<GameButton> convertButton_;
  Ref<ImageNumbers> value_;
  RecordList<ItemDB> snapshot_;
  InFlight converting_;
};

}  // namespace pelor
