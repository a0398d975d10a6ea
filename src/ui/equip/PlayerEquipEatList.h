#pragma once

#include <vector>

#include "ui/equip/PlayerEquipItemBussiness.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::equip {

/// The units of tempering items in the bag, one row each, of which up to five are picked for the
/// piece of a selection model, and a button that picks them in order.
class PlayerEquipEatList : public SpritePane {
 public:
  static constexpr double Width = 254;
  static constexpr double Height = 354;
  /// At most this many are picked at once.
  static constexpr int MostPicked = 5;
  /// Of one stack, no more units than this are listed.
  static constexpr std::size_t MostUnitsOfAStack = 999;

  explicit PlayerEquipEatList(Ref<PlayerEquipItemBussiness> business);
  ~PlayerEquipEatList() override;

  /// Lists the bag's units afresh.
  void update();
  const std::vector<Ref<FeedEntry>>& entries() const { return entries_; }
  const Ref<GameList>& list() const { return list_; }
  /// A tap on the row of the entry.
  void pick(const Ref<FeedEntry>& entry);
  void autoAdd();

 protected:
  void onCreate() override;

 private:
  int limit() const;
  void onTapped(const Event& event);
  void redraw(const Ref<FeedEntry>& entry);

  Ref<PlayerEquipItemBussiness> business_;
  std::vector<Ref<FeedEntry>> entries_;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::equip
