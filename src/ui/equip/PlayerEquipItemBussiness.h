#pragma once

#include <string>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "game/records/ObjBase.h"

namespace pelor {
class ItemDB;
class PlayerEquipmentDB;
}  // namespace pelor

namespace pelor::ui::equip {

/// One unit of a tempering item in the bag. Units of one item are told apart by identity.
struct FeedEntry : Object {
  FeedEntry(int runningNumber, Ref<ItemDB> stack) : number(runningNumber), item(std::move(stack)) {}

  int number;
  Ref<ItemDB> item;
};

/// The units picked to temper one piece of the player's equipment, in the order picked.
///
/// Events: `Triggered` when the tooltip's button is tapped, with the button, and
/// `GameEvent::UPDATE_SELECTLIFE_SCORE` when the choice has changed.
class PlayerEquipItemBussiness : public EventDispatcher {
 public:
  explicit PlayerEquipItemBussiness(Ref<PlayerEquipmentDB> piece);
  ~PlayerEquipItemBussiness() override;

  Ref<PlayerEquipmentDB> item;

  const std::vector<std::string>& buessButtonList() const { return labels_; }
  int selectLength() const { return static_cast<int>(selected_.size()); }
  /// What the picked units give together.
  std::int64_t eatExp() const;
  /// Whether what is picked takes the piece to its top level.
  bool isFull() const;
  bool checkSelectItem(const Ref<FeedEntry>& entry) const;
  /// The item id of each picked unit, in the order picked: an id once for each unit.
  std::vector<int> getSelectItemIdList() const;

  void refeash() { selected_.clear(); }
  void pushItem(const Ref<FeedEntry>& entry);
  void removeItem(const Ref<FeedEntry>& entry);
  /// Tells the tooltip that the choice has changed.
  void announce();

 private:
  std::vector<Ref<FeedEntry>> selected_;
  std::vector<std::string> labels_;
};

}  // namespace pelor::ui::equip
