#pragma once

#include "game/records/GuildRechargeDB.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::guild {

/// The gift bags that members' purchases gave the guild, each with the buyer, its kind and the
/// time it has left, and one button that opens them all. The window edits the list it is handed:
/// bags whose time has passed leave it when it is set and after a claim that finds them all gone.
class GuildRechargeLayer : public GameWindows {
 public:
  static constexpr double Width = 764;
  static constexpr double Height = 350;

  GuildRechargeLayer() : GameWindows(Width, Height) {}

  void setData(Value data) override;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void refresh();
  void claim();

  RecordList<GuildRechargeDB> bags_;
  Ref<GameList> list_;
  InFlight claiming_;
};

}  // namespace pelor::ui::guild
