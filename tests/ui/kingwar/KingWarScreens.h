#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "tests/support/ui/Finder.h"
#include "tests/support/ui/TestUi.h"
#include "ui/kingwar/KingCombatAuditionLayer.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/kingwar/KingCombatLogLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {

inline constexpr std::int64_t hourMillis = 3'600'000;
inline constexpr const char* championName = "<b>Eve&{SheetItemData|1|Name}";

/// The king war's screens on the signed-in player's world, with a bracket of 32 to hand.
class KingWarScreens : public testing::Test, public TestUi {
 protected:
  KingWarScreens() {
    using namespace ui::kingwar;
    WindowTable::provide<KingCombatLayer>(WindowIds::WINDOW_KINGCOMBATLAYER);
    WindowTable::provide<KingCombatAuditionLayer>(WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER);
    WindowTable::provide<KingCombatLogLayer>(WindowIds::WINDOW_KINGCOMBATLOGLAYER);
    enter();
  }

  /// A local time in January 2024 (UTC), and the phase reckoned from it.
  void at(int day, int hour) {
    environment.setWallMillis(1'704'067'200'000 + ((day - 1) * 24 + hour) * hourMillis);
    war->refeashCombatState();
  }

  /// The upper player wins every bout. The signed-in player is the third, and loses his second to
  /// the champion, whose name reads like markup and like a sheet reference.
  static RecordList<KingsWarCombatPlayerDB> bracket() {
    RecordList<KingsWarCombatPlayerDB> players;
    for (int place = 0; place < 32; ++place) {
      const auto& player = players.emplace_back(make<KingsWarCombatPlayerDB>());
      player->Id = place == 2 ? playerId : EntityId(100 + place);
      player->Name = place == 0 ? championName : "P" + std::to_string(place);
      player->stage = place == 0 ? 1 : 32 / (place & -place);
    }
    return players;
  }

  static Ref<IntInt> fight(int winner, int replay) {
    const auto record = make<IntInt>();
    record->iVal1 = winner;
    record->iVal2 = replay;
    return record;
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  Ref<KingCombatManager> war = Global::kingcombatMgr();
};

}  // namespace pelor::test
