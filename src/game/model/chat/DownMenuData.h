#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "game/data/EntityId.h"

namespace pelor {

/// One entry of the menu of actions on a player, or of the chat's drop-down of channels.
class DownMenuData : public Object {
 public:
  static constexpr int CHATMENU_WOERD = 0;
  static constexpr int CHATMENU_GUILD = 1;
  static constexpr int CHATMENU_PRIVATE = 2;
  static constexpr int CHATMENU_CHANGELEADER = 5;
  static constexpr int CHATMENU_UPLEVEL = 6;
  static constexpr int CHATMENU_DOWNLEVEL = 7;
  static constexpr int CHATMENU_REMOVEPLAYER = 8;
  static constexpr int CHATMENU_ALLOCATE = 9;
  static constexpr int CHATMENU_MONTHCARD = 10;

  explicit DownMenuData(int type = CHATMENU_WOERD, bool isUsable = true)
      : type_(type), isUsable_(isUsable) {}

  int type() const { return type_; }
  /// Despite the name, true if the entry can be chosen.
  bool isDisable() const { return isUsable_; }
  /// The label. "" for an unknown type.
  std::string chatName() const;

  Callback<void(const Ref<DownMenuData>&)> clickFuntion;
  /// The player that the entry acts on, with the name as it is shown.
  EntityId playerId;
  std::string playerName;

 private:
  int type_;
  bool isUsable_;
};

}  // namespace pelor
