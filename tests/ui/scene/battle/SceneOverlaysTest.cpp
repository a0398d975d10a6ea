#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/Role.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/battle/ArenaCombatVideoUI.h"
#include "ui/scene/battle/BossChallengeUI.h"
#include "ui/scene/battle/GuildCombatUI.h"
#include "ui/scene/battle/LadderteamUI.h"
#include "ui/scene/battle/SceneOverlays.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::test {
namespace {

// Sets the inherited fields directly, so an overlay finds a fight's kind, level and players
// although none was started.
class OverlayDirector : public SceneManager {
 public:
  // Leaving out the level resets it to 0, so a level from an earlier call does not linger.
  void fight(int kind, int levelId = 0) {
    sceneType_ = kind;
    levelId_ = levelId;
  }
  void setPlayers(Ref<CombatPlayerBase> players) { combatPlayerBase_ = std::move(players); }
};

class SceneOverlaysTest : public testing::Test, public TestUi {
 protected:
  SceneOverlaysTest() {
    // Level 301's first wave: a minion and the boss; 302 and 303 each a lone boss.
    sheets.add<SheetRoleData>({{.ID = 7001, .Name = "Minion", .Shape = 101, .RoleType = 3},
                               {.ID = 7002, .Name = "Warden", .Shape = 102, .RoleType = 4},
                               {.ID = 7003, .Name = "Drake", .Shape = 103, .RoleType = 4}});
    sheets.add<SheetLevelCombatData>({{.LevelId = 301, .SerialId = 1, .CombatId = 1},
                                      {.LevelId = 302, .SerialId = 1, .CombatId = 2},
                                      {.LevelId = 303, .SerialId = 1, .CombatId = 3}});
    // The minion stands before the boss in combat 1 on purpose: code that took the first monster
    // would answer 7001 instead of 7002.
    sheets.add<SheetLevelMonsterData>({{.CombatId = 1, .MonsterId = 7001},
                                       {.CombatId = 1, .MonsterId = 7002},
                                       {.CombatId = 2, .MonsterId = 7003},
                                       {.CombatId = 3, .MonsterId = 7002}});
    sheets.add<SheetGuildDungeonLevelData>({{.DungeonId = 9, .LevelId = 301},
                                            {.DungeonId = 9, .LevelId = 302},
                                            {.DungeonId = 9, .LevelId = 303}});
    enter();
    // Overlays added straight to the screen get no director passed in, so it has to be in place
    // before the first one is made.
    Global::sceneMgr.set(director);
  }
  // The global outlives the fixture; without this the next test would start with this test's
  // director.
  ~SceneOverlaysTest() override { Global::sceneMgr.clear(); }

  // Makes a unit of the given role, the minion's too, and sets its health before announcing it, so
  // a listener reads complete values on entry. The returned unit is the one announced; later
  // changes to it are what a bar has to follow.
  Ref<UnitData> boss(int roleId, int hp, int maxHp) {
    const auto unit = make<UnitData>();
    unit->sheetData = SheetRoleData::findByPK(roleId);
    unit->setMaxHp(maxHp);
    unit->setHp(hp);
    director->dispatch(GameEvent::ENTER_SCENE, unit);
    return unit;
  }

  static Ref<ArenaPlayerDB> player(const std::string& name) {
    return record<ArenaPlayerDB>([&](ArenaPlayerDB& p) {
      p.Name = name;
      p.RoleId = 1;
      p.Level = 20;
    });
  }

  // Looks at direct children only and keeps their order, so the left side's x comes first where
  // that side was added first.
  template <class T>
  static std::vector<double> xsOf(const Sprite& overlay) {
    std::vector<double> xs;
    for (const auto& child : overlay.children()) {
      if (refCast<T>(child)) xs.push_back(child->x());
    }
    return xs;
  }

  Ref<OverlayDirector> director = make<OverlayDirector>();
};

TEST_F(SceneOverlaysTest, EachKindGetsItsOverlay) {
  struct Case {
    int kind;
    std::string overlay;
  };
  // The replay and ladder overlays show both players, so the card must be there before the loop
  // makes them.
  director->setPlayers(
      make<CombatPlayerBase>(player("Ann"), CombatPlayerBase::Roster{}, player("Bo")));
  for (const Case& c :
       {Case{15, "replay"}, Case{29, "replay"}, Case{16, "ladder"}, Case{18, "ladder"},
        Case{17, "guild"}, Case{19, "boss"}, Case{21, "boss"}, Case{1, ""}, Case{8, ""}}) {
    SCOPED_TRACE(c.kind);
    director->fight(c.kind, 301);
    const auto overlay = makeSceneOverlay(*director);
    // Stays empty when no overlay is made, since a null reference fails all four casts; that is
    // what kinds 1 and 8 expect.
    std::string made;
    if (refCast<ArenaCombatVideoUI>(overlay)) made = "replay";
    if (refCast<LadderteamUI>(overlay)) made = "ladder";
    if (refCast<GuildCombatUI>(overlay)) made = "guild";
    if (refCast<BossChallengeUI>(overlay)) made = "boss";
    EXPECT_EQ(made, c.overlay);
    if (overlay) overlay->dispose();
  }
}

TEST_F(SceneOverlaysTest, TheLadderMovesOneSideByItsKind) {
  director->setPlayers(make<CombatPlayerBase>(player("Ann"), CombatPlayerBase::Roster{},
                                              player("Bo"), CombatPlayerBase::Roster{}, 0, 120,
                                              95));
  struct Case {
    int kind;
    std::vector<double> heads;
    std::vector<double> names;
  };
  // From kind 18 to kind 16 the left side moves 80 to the left (98 to 18, 194 to 114) and the
  // right side 40 to the right (531 to 571, 628 to 668). Head, name and title of a side have to
  // move together.
  for (const Case& c : {Case{18, {98, 531}, {194, 628}}, Case{16, {18, 571}, {114, 668}}}) {
    SCOPED_TRACE(c.kind);
    director->fight(c.kind);
    const auto overlay = screen->add<LadderteamUI>();
    EXPECT_EQ(xsOf<PlayerIcon>(*overlay), c.heads);
    EXPECT_EQ(xsOf<GameLabel>(*overlay), c.names);
    EXPECT_EQ(xsOf<TitleLabel>(*overlay), c.names);
    overlay->dispose();
  }
  director->fight(15);
  const auto replay = screen->add<ArenaCombatVideoUI>();
  // The replay places its heads where the ladder has them for kind 18.
  EXPECT_THAT(xsOf<PlayerIcon>(*replay), testing::ElementsAre(98, 531));
  replay->dispose();

  // A side that the card lacks is left out.
  director->setPlayers(make<CombatPlayerBase>(player("Ann")));
  for (const int kind : {15, 16}) {
    director->fight(kind);
    // Both branches are turned into Ref<Sprite> because the conditional needs one common type.
    const auto overlay = kind == 15 ? Ref<Sprite>(screen->add<ArenaCombatVideoUI>())
                                    : Ref<Sprite>(screen->add<LadderteamUI>());
    EXPECT_EQ(xsOf<PlayerIcon>(*overlay).size(), 1u) << kind;
    overlay->dispose();
  }
}

TEST_F(SceneOverlaysTest, TheBossBarFollowsTheBossOnceItHasEntered) {
  director->fight(19, 301);
  const auto overlay = screen->add<BossChallengeUI>(301);
  // The boss is known from the level's sheets before any unit has entered.
  ASSERT_TRUE(overlay->boss());
  EXPECT_EQ(overlay->boss()->Model->ID, 7002) << "the boss, not the first monster";
  settle();
  // Taken after settling, as the bar's own width depends on its picture. It must stay as it is
  // until the boss itself enters.
  const double ownWidth = overlay->hpBar()->width();
  boss(7001, 10, 100);
  EXPECT_EQ(overlay->hpBar()->width(), ownWidth) << "a minion is not tracked";
  const auto warden = boss(7002, 500, 1000);
  // Half the health gives 91, so the full bar is 182 wide; 250 of 1000 then gives a quarter of it,
  // 45.5.
  EXPECT_EQ(overlay->hpBar()->width(), 91);
  warden->setHp(250);
  EXPECT_DOUBLE_EQ(overlay->hpBar()->width(), 45.5);
  // A maximum of zero must not be divided by; the bar shows as empty instead.
  warden->setMaxHp(0);
  EXPECT_EQ(overlay->hpBar()->width(), 0) << "no maximum, no bar";
  overlay->dispose();
  // The unit lives on after the overlay. Nothing is expected here except that the change does no
  // harm once the listener is disposed.
  warden->setHp(100);
}

TEST_F(SceneOverlaysTest, TheGuildOverlayCountsWhatIsLeftAndTheSpoils) {
  director->fight(17);
  const auto overlay = screen->add<GuildCombatUI>(9);
  // One boss for each of the dungeon's three levels, in level order, so the front one is level
  // 301's.
  EXPECT_EQ(overlay->remainingBosses().size(), 3u);
  EXPECT_EQ(overlay->remainingBosses().front()->Model->ID, 7002);
  EXPECT_EQ(overlay->myPosition(), 0) << "the player is not in the queue";
  EXPECT_EQ(overlay->percent()->text(), "") << "empty until the boss enters";
  // This is the boss of level 302, not the one at the front of the list. 333 of 1000 is 33.3
  // percent, shown without the fraction.
  boss(7003, 333, 1000);
  EXPECT_EQ(overlay->percent()->text(), "33%");
  director->dispatch(GameEvent::DROP_ITEMBOX, 3);
  EXPECT_EQ(overlay->spoils()->value(), "3");
  // An event without data reads as a count of 0.
  director->dispatch(GameEvent::DROP_ITEMBOX);
  EXPECT_EQ(overlay->spoils()->value(), "0") << "the director's count, not a running total";
  overlay->dispose();
}

TEST_F(SceneOverlaysTest, ABossNameStaysWholeAndCentredOverItsBar) {
  // The names must be in the sheet before an overlay is made. The long one belongs to the boss of
  // level 301, which the guild overlay shows first; the short one to the boss of level 302.
  sheets.add<SheetRoleData>({{.ID = 7002,
                              .Name = "Grub the Goblin Chief of the Sunken Vault",
                              .Shape = 102,
                              .RoleType = 4},
                             {.ID = 7003, .Name = "Drake", .Shape = 103, .RoleType = 4}});
  // Searches below the overlay's first child and matches the start of the text, so a test can find
  // a label by its first word. Null when no label starts that way.
  const auto nameIn = [](const Sprite& overlay, std::string_view start) -> Ref<GameLabel> {
    for (const auto& label : findAll<GameLabel>(overlay.childAt(0))) {
      if (label->text().starts_with(start)) return label;
    }
    return nullptr;
  };
  director->fight(17);
  const auto guild = screen->add<GuildCombatUI>(9);
  settle();
  // The bar of the guild's overlay is 116 wide from 675, the name's box from 680.
  const auto long_ = nameIn(*guild, "Grub");
  ASSERT_TRUE(long_);
  EXPECT_LE(long_->width(), GuildCombatUI::kBarWidth);
  // Together the checks keep both edges of the name inside its box, from 680 to 680 plus the bar's
  // width.
  EXPECT_GE(long_->x(), 680);
  EXPECT_LE(long_->x() + long_->width(), 680 + GuildCombatUI::kBarWidth);
  guild->dispose();

  director->fight(19, 302);
  const auto challenge = screen->add<BossChallengeUI>(302);
  settle();
  const auto short_ = nameIn(*challenge, "Drake");
  ASSERT_TRUE(short_);
  EXPECT_EQ(short_->fontSize(), AssetsPack::lable_size4) << "a name that fits keeps its size";
  // The middle of the label must meet the middle of the bar's width counted from 340, whatever the
  // width of the name.
  EXPECT_DOUBLE_EQ(short_->x() + short_->width() / 2, 340 + BossChallengeUI::kBarWidth / 2);
  challenge->dispose();
}

}  // namespace
}  // namespace pelor::test
