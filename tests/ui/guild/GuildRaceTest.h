#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetZMGMonsterData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/Player.h"
#include "game/records/ZMGGuildInfo.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/zmg/ZMGGuildCell.h"
#include "ui/guild/zmg/ZMGLayer.h"
#include "ui/guild/zmg/ZMGListPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {

inline constexpr EntityId ownGuild{0x0040'0000'0000'0900};
inline constexpr EntityId wolves{0x0040'0000'0000'0901};
inline constexpr EntityId crows{0x0040'0000'0000'0902};

/// What a text says before its first placeholder.
inline std::string before(const std::string& text) {
  return text.substr(0, text.find("{0}"));
}

/// A guild of the race as the server tells of it, with 100 hit points at the most.
inline Ref<ZMGGuildInfo> guild(EntityId id, std::string name, int node, int start, int hp = 100,
                               int foe = 1) {
  auto made = make<ZMGGuildInfo>();
  made->GuildId = id;
  made->Name = std::move(name);
  made->NodeId = node;
  made->StartTime = start;
  made->Hp = hp;
  made->MaxHp = 100;
  made->NextFoeID = foe;
  return made;
}

/// The player, of level 30 and in its guild, before the guild race's window on a track of three
/// nodes.
class GuildRace : public testing::Test, public TestUi {
 protected:
  GuildRace() {
    WindowTable::provide<ui::guild::ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
    // A track of three nodes: A to B in 60 seconds, B to C at once, and C at its end.
    sheets.add<SheetZMGNodeData>({{.ID = 1, .NextId = 2, .Time = 60, .PosX = 100, .PosY = 200},
                                  {.ID = 2, .NextId = 3, .Time = 0, .PosX = 160, .PosY = 260},
                                  {.ID = 3, .NextId = 0, .Time = 0, .PosX = 300, .PosY = 100}});
    sheets.add<SheetZMGMonsterData>({{.ID = 1, .Icon = 1}, {.ID = 2, .Icon = 2}});
    sheets.add<SheetRoleLevelData>({{.Level = 30, .ZMGBetMoney = 4, .ZMGBetGuildMoney = 400},
                                    {.Level = 32, .ZMGBetMoney = 300'000}});
    const auto record = newPlayer();
    record->Level = 30;
    record->Money = 1'000'000;
    record->Gold = 100;
    record->GuildId = ownGuild;
    enter(record);
  }

  /// The registration as the guild window sends it, answered with these guilds.
  void registered(RecordList<ZMGGuildInfo> guilds, int join = 1, EntityId bet = EntityId::Empty) {
    Global::zmgMgr()->registe();
    server.take<request::ZMGRegiste>().reply(0, guilds, join, bet, 0);
  }

  void phase(int state, int secondsLeft) {
    server.push().UpdateZMGActivity(state, now() + secondsLeft, "");
    settle();
  }

  Ref<ui::guild::ZMGLayer> openRace() {
    windows()->open(WindowIds::WINDOW_ZMGLAYER);
    settle();
    return shownRace();
  }

  Ref<ui::guild::ZMGLayer> shownRace() {
    const auto found = findAll<ui::guild::ZMGLayer>(stage.get());
    return found.empty() ? nullptr : found.at(0);
  }

  /// Slides the drawer of guilds in.
  void openDrawer() {
    const auto drawer = shownRace()->drawer();
    if (drawer->x() != 0) tap(drawer->toggle());
  }

  std::vector<Ref<ui::guild::ZMGGuildCell>> cells() {
    std::vector<Ref<ui::guild::ZMGGuildCell>> shown;
    for (const auto& cell : findAll<ui::guild::ZMGGuildCell>(stage.get()))
      if (cell->item()) shown.push_back(cell);
    return shown;
  }

  template <class T>
  Ref<T> popped() {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }
};

}  // namespace pelor::test
