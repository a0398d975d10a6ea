#pragma once

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/data/EntityId.h"
#include "game/model/chat/DownMenuData.h"

namespace pelor {

class Event;
class GameList;
class Scale9Image;
class TouchEvent;

/// A small list of actions on one player, opened where the player was tapped. It runs the chosen
/// entry's action with the player filled in, and closes. A tap anywhere else closes it too, unless
/// it lands on an owner of the same kind that is filling it anew (see `IPopFileMenu`).
///
/// It puts itself on the pop-up layer when made. An owner sets `popFileType`, the player, the
/// point and, last, the entries; an empty list of entries closes the menu at once.
class PopFileMenu : public Sprite {
 public:
  static constexpr int PopFileMenu_Chat = 1;
  static constexpr int PopFileMenu_Firend = 2;
  static constexpr int PopFileMenu_Guild = 3;

  int popFileType = 0;

  void playerInfo(std::string name, EntityId id);
  /// In stage coordinates.
  void setTargetPoint(Point point) { targetPoint_ = point; }
  Point targetPoint() const { return targetPoint_; }
  /// Shown top down. Lays the menu out.
  void setDataList(std::vector<Ref<DownMenuData>> entries);
  const std::vector<Ref<DownMenuData>>& dataList() const { return entries_; }

  /// Takes the menu off the pop-up layer and disposes it. Nothing if it is no longer there.
  void close();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void layOut();
  void onChoose(Event& event);
  void onStageTouch(TouchEvent& event);

  std::string playerName_;
  EntityId playerId_;
  Point targetPoint_;
  std::vector<Ref<DownMenuData>> entries_;
  Ref<Scale9Image> background_;
  Ref<GameList> list_;
  bool hearsTouches_ = false;
};

}  // namespace pelor
