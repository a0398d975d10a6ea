#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/GuildCombatDB.h"
#include "tests/ui/scene/director/FightFixture.h"
#include "tools/protocol/Requests.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/combat/EnterCombatBase.h"

namespace pelor::test {
namespace {

using namespace Enums;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDungeon = 5;

class FightLeave : public FightFixture {
 protected:
  FightLeave() {
    sheets.add<SheetGuildDungeonLevelData>({{.DungeonId = kDungeon, .LevelId = 901}});
    SceneManager::guildCombatPaneFactory = [](int dungeonId) -> Ref<DisplayObject> {
      panes().push_back(dungeonId);
      return make<Sprite>();
    };
    panes().clear();
  }
  ~FightLeave() override { SceneManager::guildCombatPaneFactory = nullptr; }

  static std::vector<int>& panes() {
    static std::vector<int> made;
    return made;
  }

  static Ref<GuildCombatDB> member(std::string name) {
    return record<GuildCombatDB>([&](GuildCombatDB& m) { m.Name = std::move(name); });
  }

  /// Registers for the relay; the server answers with these indices.
  void registerRelay(int playerIndex, int levelIndex) {
    director->get_combat(make<EnterCombatBase>(SceneType_Guild, 0, kDungeon));
    server.take<request::RegisterGuildLevel>().reply(0, playerIndex, levelIndex,
                                                     {member("Bo"), member("Cy")}, now() + 10);
  }

  /// A relay fight ends with the player's heroes beaten, and the player leaves at once.
  void leaveBetweenFights() {
    director->GuildCombatEndFunCB(2);
    director->RequestLeaveScene(-2);
    advance(4);
  }
};

TEST_F(FightLeave, TheMapOpensOnTheNextLevelOnceAfterANewBestLevel) {
  sheets.add<SheetDungeonLevelData>({{.ID = 101, .Type = 2}, {.ID = 102, .Type = 2}});
  const auto map = make<LevelWindowData>(101);
  director->get_combat(make<EnterCombatBase>(SceneType_Elite, 101, Value(), false, map));
  director->levelId_ = 101;
  Global::normalMgr()->MaxLevelIdChanged = true;
  director->RequestLeaveScene(63, true);
  EXPECT_EQ(map->levelId, 102);
  EXPECT_EQ(map->openType, LevelWindowData::OPEN_WINDOW_DESC);
  EXPECT_FALSE(Global::normalMgr()->MaxLevelIdChanged);

  director->RequestLeaveScene(63);
  EXPECT_EQ(map->levelId, 101);
}

TEST_F(FightLeave, TheMapStaysOnTheLastLevelOfItsKindAfterANewBestLevel) {
  sheets.add<SheetDungeonLevelData>({{.ID = 101, .Type = 2}});
  // Sent to the level with the mark over it, as the tasks send a player, or only to its page.
  for (const int openType : {LevelWindowData::PLAY_ANIMATION, LevelWindowData::OPEN_WINDOW_ONLY}) {
    const auto map = make<LevelWindowData>(101, openType);
    director->get_combat(make<EnterCombatBase>(SceneType_Elite, 101, Value(), false, map));
    director->levelId_ = 101;
    Global::normalMgr()->MaxLevelIdChanged = true;
    director->RequestLeaveScene(63);
    EXPECT_EQ(map->levelId, 101);
    // The level won is passed: the map shows its page without the mark of the level to play.
    EXPECT_EQ(map->openType, LevelWindowData::OPEN_WINDOW_ONLY) << openType;
    EXPECT_FALSE(Global::normalMgr()->MaxLevelIdChanged);
  }
}

TEST_F(FightLeave, ARelayKeepsThePlayersFromTheFirstToFight) {
  registerRelay(1, 0);
  ASSERT_EQ(director->guildPlayer().size(), 1u);
  EXPECT_EQ(director->guildPlayer()[0]->Name, "Cy");
}

TEST_F(FightLeave, APlayerIndexBeyondTheListLeavesNobodyToFight) {
  registerRelay(7, 0);
  EXPECT_THAT(director->guildPlayer(), IsEmpty());
  registerRelay(-3, 0);
  EXPECT_EQ(director->guildPlayer().size(), 2u);
}

TEST_F(FightLeave, AFightPushedForALevelTheDungeonLacksEndsTheRelay) {
  registerRelay(0, 4);
  server.push().GuildCombat(1, 7, {}, {}, {}, 0);
  EXPECT_THAT(panes(), ElementsAre(kDungeon));
  EXPECT_FALSE(Global::localCombatMgr());

  // The relay no longer listens.
  server.push().GuildCombat(1, 7, {}, {}, {}, 0);
  EXPECT_EQ(panes().size(), 1u);
}

// With a player left the next cover would come; with nobody left, the final pane.
TEST_F(FightLeave, LeavingBetweenRelayFightsCancelsTheNextCover) {
  registerRelay(0, 0);
  leaveBetweenFights();
  EXPECT_FALSE(CombatLoading::loading());
}

TEST_F(FightLeave, LeavingBeforeTheRelaysLastStepCancelsItsPane) {
  registerRelay(2, 0);
  leaveBetweenFights();
  EXPECT_THAT(panes(), IsEmpty());
  EXPECT_FALSE(CombatLoading::loading());
}

TEST_F(FightLeave, LeavingWithoutAFightOnlyCleansUp) {
  director->sceneType_ = SceneType_Dungeon;
  director->CombatPassId_ = 2;
  director->RequestLeaveScene(-2);
  EXPECT_EQ(director->sceneType(), SceneType_City);
  EXPECT_EQ(director->CombatPassId(), 0);
}

}  // namespace
}  // namespace pelor::test
