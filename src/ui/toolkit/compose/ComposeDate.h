#pragma once

#include "engine/base/Object.h"
#include "game/records/ObjBase.h"

namespace pelor {

class ItemDB;
class Role;
class RoleTalent;

/// What travels with a hero through the hero windows, and through the campaign map as the
/// argument that closing the map hands back: the hero, the equipment slot and item looked at, the
/// compose trail, and what the hero window is to reopen when it is shown with the record.
///
/// Shared by identity, never copied: the map returns this very record.
class ComposeDate : public Object {
 public:
  // What the hero window does when it opens with the record.
  /// Shows the hero card, nothing more.
  static constexpr int PUBLIC_TYPE = 0;
  /// Reopens the equipment tooltip of slot `index` for `item`, and with it the trail.
  static constexpr int COMPOSE_TYPE = 1;
  /// Reopens the pop-up of where the hero's soul stones come from.
  static constexpr int ITEMLIST_TYPE = 2;
  /// Shows the role-talent pane in place of the card.
  static constexpr int ROLETALENTUPLEVEL_TYPE = 3;

  int openType = PUBLIC_TYPE;
  /// The slot's worn item, or the item that the slot takes.
  Ref<ItemDB> item;
  Ref<Role> role;
  /// The equipment slot, 0 to 5.
  int index = 0;
  /// The role-talent node whose materials were sought when the map was opened.
  Ref<RoleTalent> upLevelRoleTalent;

  /// The trail: the slot's item first, then each material descended into, the last being the one
  /// shown. Empty, never absent.
  RecordList<ItemDB>& composeItemList() { return composeItemList_; }
  void setComposeItemList(RecordList<ItemDB> list) { composeItemList_ = std::move(list); }
  void clearComposeItemList() { composeItemList_.clear(); }
  int selectItemLength() const { return static_cast<int>(composeItemList_.size()); }

 private:
  RecordList<ItemDB> composeItemList_;
};

}  // namespace pelor
