#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ActivityGroupDB;
class GameList;
class GameTimeCtl;
class Sprite;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::activitygroup {

class ActivityClaims;

/// The server's activity groups: a column of groups, each with a red dot while something can be
/// claimed in it, and the selected group's pane with its description and its end.
///
/// The window keeps no state of the groups: the column follows the activity manager, and the pane
/// shows the selected group as it was when it was built.
class WonderfulActivityLayer : public GameWindows {
 public:
  static constexpr double Width = 730;
  static constexpr double Height = 384;

  WonderfulActivityLayer() : GameWindows(Width, Height) {}

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void refresh();
  void showSelected();
  void clearSelected();
  void showEnd(const ActivityGroupDB& group);

  Ref<GameList> groups_;
  Ref<Sprite> holder_;
  Ref<GameTimeCtl> end_;
  Ref<TitleLabel> description_;
  Ref<ActivityClaims> claims_;
  /// The rows at the refresh before, to tell a group taken away.
  int shownRows_ = 0;
};

}  // namespace pelor::ui::activitygroup
