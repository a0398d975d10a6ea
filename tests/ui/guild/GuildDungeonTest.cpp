/*
 * Checks the window of the guild's dungeons, from its schedule and cells to inspiration,
 * registration, recall and the tooltip. open() brings up the window and answers its request with
 * the records a test gives; the cells combine these with the dungeon sheet and the guild's level.
 * Later changes arrive as server pushes or as replies to requests that taps set off, and the
 * window must settle before it is read again. The formation window is replaced by a stub that
 * keeps the entry handed to it in a variable outside the fixture, which the fixture's destructor
 * clears.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetGuildDungeonData.h"
#include "game/model/DataManager.h"
#include "game/records/GuildDungeonDD.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/Role.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/combat/GuildCombatLayer.h"
#include "ui/guild/combat/GuildDungeonCell.h"
#include "ui/guild/combat/GuildDungeonTip.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using namespace ui::guild;

constexpr EntityId guildId{0x0040'0000'0000'0900};
// The sample world's dungeons: 1 at guild level 1, 2 at level 5, 3 at level 2 (heroes from 20).
constexpr int vault = 1;
constexpr int spire = 2;
constexpr int archive = 3;
constexpr Rgb red = 0xFF0000;
constexpr Rgb green = 0x00FF00;

// States as the tests use them: 0 is idle, 1 open for registration, 2 fighting. The roles are the
// player's own heroes in the dungeon, which turn the offer from registering into recalling; fought
// adds one damage entry, which lets an idle dungeon offer its results.
Ref<GuildDungeonDD> dungeon(int id, int state, int teams = 0, std::vector<WireInt> roles = {},
                            bool fought = false) {
  return record<GuildDungeonDD>([&](auto& d) {
    d.Id = id;
    d.State = state;
    d.TeamSize = teams;
    d.RolesId = std::move(roles);
    if (fought) d.DamageList = {make<PlayerDamageDB>()};
  });
}

Ref<IntInt> teams(int id, int count) {
  return record<IntInt>([&](auto& pair) {
    pair.iVal1 = id;
    pair.iVal2 = count;
  });
}

// Compares the whole text and gives the first match, or null, so callers that read a colour or
// height from the result rely on the text being there.
Ref<GameLabel> labelReading(const Ref<DisplayObject>& root, const std::string& text) {
  for (const auto& label : findAll<GameLabel>(root)) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

/// The guild window, which the dungeon leads back to.
class GuildHome : public GameWindows {};

// Set by the fixture's formation factory, and null until a tap opens a formation.
Ref<EnterCombatBase> formationEntry;

class GuildDungeon : public testing::Test, public TestUi {
 protected:
  GuildDungeon() {
    WindowTable::provide<GuildCombatLayer>(WindowIds::WINDOW_GUILDCOMBATLAYER);
    WindowTable::provide<GuildHome>(WindowIds::WINDOW_GUILD_LAYER);
    WindowManager::formationFactory = [](const Ref<EnterCombatBase>& entry) -> Ref<DisplayObject> {
      formationEntry = entry;
      return make<DialogFrame>(200, 100, "Line-up");
    };
    const auto record = newPlayer();
    record->GuildId = guildId;
    enter(record, {sampleHero(brannoc, 30), sampleHero(maelis, 10), sampleHero(tavi, 25)});
    // Puts the vault and the archive within reach and leaves the spire, at 5, locked.
    player()->GuildLevel = 2;
  }
  // Both outlive the fixture: a factory left in place would serve later tests, and the entry would
  // stay referenced.
  ~GuildDungeon() override {
    WindowManager::formationFactory = nullptr;
    formationEntry = nullptr;
  }

  // cooldownEnd is a point in time in seconds, such as now() + 90, not a duration. Tests call this
  // repeatedly to see the window under another clock or with other records.
  Ref<GuildCombatLayer> open(const RecordList<GuildDungeonDD>& dungeons, int inspired = 0,
                             int cooldownEnd = 0) {
    windows()->open(WindowIds::WINDOW_GUILDCOMBATLAYER, {}, {{WindowIds::WINDOW_GUILD_LAYER}});
    settle();
    server.take<request::RequestGuildLevelInfor>().reply(0, dungeons, inspired, cooldownEnd);
    settle();
    return window();
  }

  Ref<GuildCombatLayer> window() {
    const auto found = findAll<GuildCombatLayer>(frame);
    return found.empty() ? nullptr : found.at(0);
  }

  // Goes by the sheet's ID, because a dungeon without a server record still has a cell. It needs
  // an open window, as window() is null after closing.
  Ref<GuildDungeonCell> cell(int id) {
    for (const auto& cell : findAll<GuildDungeonCell>(window()->list())) {
      if (cell->item() && cell->item()->DungeonSheet->ID == id) return cell;
    }
    return nullptr;
  }

  /// What a cell offers: its button's label, or "" when it has none.
  std::string action(int id) {
    const auto button = cell(id)->button();
    return button->visible() ? button->label() : "";
  }

  void push(const RecordList<GuildDungeonDD>& changed) {
    server.push().UpdateGuildLevelInfos(changed);
    settle();
  }

  // Sets the state of the whole event, apart from that of a single dungeon. Inspiration depends on
  // it: the tests push 1 to get past its first rule.
  void phase(int state) {
    server.push().UpdateGuildDungeonState(state);
    settle();
  }
};

// Fights fall on Tuesday, Thursday and Saturday, and the title moves on at 21:00 sharp: Tuesday
// 20:59 still names Tuesday, 21:00 names Thursday. After Saturday's fight it wraps round to
// Tuesday.
TEST_F(GuildDungeon, TheScheduleFollowsTheLocalWeekdayAndHour) {
  constexpr std::int64_t monday = 1'704'067'200'000;  // 1 January 2024, 00:00 UTC.
  constexpr std::int64_t hour = 3'600'000;
  constexpr std::int64_t day = 24 * hour;
  struct Case {
    std::int64_t at;
    std::string day;
  };
  for (const auto& c : {Case{monday - day + 10 * hour, Lang::Tuesday()},  // Sunday 10:00
                        Case{monday + day + 20 * hour + 59 * 60'000, Lang::Tuesday()},
                        Case{monday + day + 21 * hour, Lang::Thursday()},
                        Case{monday + 3 * day + 20 * hour, Lang::Thursday()},
                        Case{monday + 5 * day + 20 * hour, Lang::Saturday()},
                        Case{monday + 5 * day + 22 * hour, Lang::Tuesday()}}) {
    environment.setWallMillis(c.at);
    open({});
    EXPECT_EQ(findAll<TitleLabel>(window()).at(0)->value(), c.day + "21:00") << c.at;
    EXPECT_EQ(findAll<TitleLabel>(window()).at(1)->value(), c.day + "4:00-21:00") << c.at;
  }
}

TEST_F(GuildDungeon, EachDungeonOfTheSheetOffersWhatItsStateAllows) {
  open({dungeon(vault, 1, 4), dungeon(spire, 1)});
  // Two records but three cells, since the list is made from the sheet.
  ASSERT_EQ(findAll<GuildDungeonCell>(window()->list()).size(), 3u);

  EXPECT_EQ(cell(vault)->status()->text(), Lang::sighUpTeam() + "4");
  EXPECT_EQ(cell(vault)->status()->color(), green);
  EXPECT_EQ(action(vault), Lang::Register_Combat());
  EXPECT_TRUE(cell(vault)->button()->isEnabled());

  // Above the guild's level, whatever the server says.
  EXPECT_EQ(cell(spire)->status()->text(), Common::Substitute(Lang::Open_Guild_Level(), 5));
  // The record says that registration is open, but the guild has level 2 of the 5 needed. The
  // button stays visible and cannot be pressed.
  EXPECT_EQ(cell(spire)->status()->color(), red);
  EXPECT_EQ(action(spire), Lang::Curr_Not_Open());
  EXPECT_FALSE(cell(spire)->button()->isEnabled());

  // Within it, but the server sent no record: nothing to offer.
  EXPECT_EQ(cell(archive)->status()->text(), "");
  // Each card is named, whatever it offers: open, locked, or without a record.
  for (const int id : {vault, spire, archive}) {
    EXPECT_EQ(cell(id)->name()->text(), SheetGuildDungeonData::findByPK(id)->Name) << id;
    EXPECT_FALSE(cell(id)->name()->text().empty()) << id;
  }
  EXPECT_EQ(action(archive), "");
  // A missing record is not taken for an idle dungeon, which would show the countdown.
  EXPECT_FALSE(cell(archive)->countdown()->visible());

  // One of the player's heroes in a dungeon at state 1 turns its offer into the recall, and a
  // state without a meaning here, such as 7, leaves the button hidden.
  struct Case {
    Ref<GuildDungeonDD> record;
    std::string action;
  };
  for (const auto& c :
       {Case{dungeon(vault, 0, 0, {}, true), Lang::Combat_Count()},
        Case{dungeon(vault, 1, 2, {brannoc}), Lang::Recall_Team()},
        Case{dungeon(vault, 2, 2), Lang::Watch_Combat()}, Case{dungeon(vault, 7), ""}}) {
    open({c.record});
    EXPECT_EQ(action(vault), c.action) << c.record->State.value();
  }
}

TEST_F(GuildDungeon, ADailyActivityUpdateRedrawsEachDungeonForTheGuildsLevelNow) {
  open({dungeon(vault, 1, 4), dungeon(spire, 1, 3)});
  ASSERT_EQ(action(spire), Lang::Curr_Not_Open());
  // No new records arrive. On the event the cells compare the ones they hold with the new level,
  // so the spire's three teams now appear.
  player()->GuildLevel = 5;
  Global::dataMgr()->dispatch(GameEvent::DAILYACTIVITY_UPDATE);
  settle();
  EXPECT_EQ(cell(spire)->status()->text(), Lang::sighUpTeam() + "3");
  EXPECT_EQ(action(spire), Lang::Register_Combat());
  EXPECT_TRUE(cell(spire)->button()->isEnabled());
  EXPECT_EQ(cell(vault)->status()->text(), Lang::sighUpTeam() + "4");
}

TEST_F(GuildDungeon, AnUnfoughtIdleDungeonCountsDownToTheNextRegistration) {
  constexpr std::int64_t monday = 1'704'067'200'000;
  constexpr std::int64_t hour = 3'600'000;
  struct Case {
    std::int64_t at;
    std::string shown;
  };
  constexpr std::int64_t day = 24 * hour;
  // The hours run on past a day: over a weekend the next registration is days off.
  for (const auto& c :
       {Case{monday + 10 * hour, "18:00:00"},                                   // to Tuesday 04:00
        Case{monday + 4 * hour + 1000, "23:59:59"},                             // Monday 04:00:01
        Case{monday + 4 * hour, "24:00:00"},                                    // Monday 04:00
        Case{monday + 3 * day + 5 * hour, "47:00:00"},                          // Thursday 05:00
        Case{monday + 5 * day + 21 * hour + 30 * 60'000 + 11'000, "54:29:49"},  // Saturday 21:30:11
        Case{monday + day + 3 * hour, "01:00:00"},                              // Tuesday 03:00
        Case{monday + 2 * day + 5 * hour, "23:00:00"}}) {                       // Wednesday 05:00
    // Registration opens at 04:00 on Tuesday, Thursday and Saturday. Thursday 05:00 is past that
    // day's opening, so the count runs 47 hours to Saturday; Saturday 21:30:11 runs to Tuesday,
    // 54:29:49 away.
    environment.setWallMillis(c.at);
    open({dungeon(vault, 0)});
    EXPECT_EQ(action(vault), "");
    EXPECT_TRUE(cell(vault)->countdown()->visible());
    EXPECT_EQ(cell(vault)->countdown()->text(), c.shown);
  }
  // Goes on from the last case, with 23:00:00 left, to see the label tick without another reply.
  advance(2);
  EXPECT_EQ(cell(vault)->countdown()->text(), "22:59:58");
}

TEST_F(GuildDungeon, PushesChangeOnlyTheDungeonsThatTheWindowHasRecordsFor) {
  const auto window = open({dungeon(vault, 1, 1, {brannoc, tavi}), dungeon(spire, 1, 0)});
  server.push().UpdateGuildLevelTeams({teams(vault, 6), nullptr, teams(archive, 9)});
  settle();
  // The count comes from the push while the player's two heroes stay in the record, so the offer
  // is still the recall.
  EXPECT_EQ(cell(vault)->status()->text(), Lang::sighUpTeam() + "6");
  EXPECT_EQ(action(vault), Lang::Recall_Team());

  // The fight is over: the team goes home, the results are offered.
  push({nullptr, dungeon(archive, 2), dungeon(vault, 0, 6, {}, true)});
  EXPECT_EQ(action(vault), Lang::Combat_Count());
  // State 2 would offer to watch the fight if the pushed record had been taken in, but the window
  // had none for the archive to update.
  EXPECT_EQ(action(archive), "");
  const auto base = cell(vault)->item();
  EXPECT_THAT(base->DungeonDB->RolesId, IsEmpty());
  EXPECT_EQ(base->DungeonDB->TeamSize, 6);

  // Back to registration: the pushed record's team does not replace the one the player has.
  base->DungeonDB->RolesId = {brannoc};
  // Had this push replaced the record whole, its empty team would make the button offer
  // registration.
  push({dungeon(vault, 1, 2, {})});
  EXPECT_EQ(action(vault), Lang::Recall_Team());

  // Closed, the window hears nothing and stops the server sending.
  window->close();
  settle();
  server.take<request::CancelUpdateGuildLevelInfos>();
  push({dungeon(vault, 2)});
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GuildDungeon, InspirationIsRefusedLocallyInTheOrderOfItsRules) {
  environment.setWallMillis(1'704'110'400'000);
  // No event under way: refused even at the maximum.
  auto window = open({dungeon(vault, 1)}, 5);
  // Five is the maximum, and the label says so whatever the event's state. The tap is answered by
  // the first rule that applies: event, then maximum, then cooldown.
  EXPECT_EQ(window->inspireButton()->label(), Lang::GuildInspireComplete());
  EXPECT_EQ(window->boost()->value(), "5%");
  tap(window->inspireButton());
  EXPECT_TRUE(shows(Lang::UnStartApply()));
  phase(1);
  tap(window->inspireButton());
  EXPECT_TRUE(shows(Lang::GuildInspireToMax()));

  environment.setWallMillis(1'704'120'000'000);
  // The phase pushed above still holds for the reopened window, and 3 is below the maximum, so the
  // tap gets as far as the cooldown. Its 90 s read 01:30.
  window = open({dungeon(vault, 1)}, 3, now() + 90);
  EXPECT_EQ(window->boost()->value(), "3%");
  EXPECT_EQ(window->inspireButton()->label(), "01:30");
  tap(window->inspireButton());
  EXPECT_TRUE(shows(Lang::InspirCDTime()));
  advance(30);
  EXPECT_EQ(window->inspireButton()->label(), "01:00");
  advance(61);
  EXPECT_EQ(window->inspireButton()->label(), Lang::GuildInspire());
  EXPECT_THAT(server.requests(), Not(Contains("GuildDungeonInspire")));
}

TEST_F(GuildDungeon, ADoubleTapSendsOneInspirationAndItsReplyStartsTheCooldown) {
  phase(1);
  const auto window = open({dungeon(vault, 1)}, 1);
  tap(window->inspireButton());
  tap(window->inspireButton());
  auto sent = server.take<request::GuildDungeonInspire>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // The reply carries a result code, with 0 for success, then the new level of inspiration and the
  // end of the cooldown.
  sent.reply(0, 2, now() + 60);
  settle();
  EXPECT_EQ(window->boost()->value(), "2%");
  EXPECT_EQ(window->inspireButton()->label(), "01:00");

  // A refusal changes nothing, and frees the button.
  advance(61);
  tap(window->inspireButton());
  // Code 3 is a refusal, so the 9 that comes with it must not reach the boost, which stays at 2%.
  server.take<request::GuildDungeonInspire>().reply(3, 9, 0);
  settle();
  EXPECT_EQ(window->boost()->value(), "2%");
  // This request can go out only if the refusal ended the wait that blocks a double tap.
  tap(window->inspireButton());
  server.take<request::GuildDungeonInspire>();
}

// Of the three heroes, Tavi is left to choose: level 25 and serving nowhere.
TEST_F(GuildDungeon, RegisteringLeavesOutHeroesServingElsewhereOrBelowTheDungeonsLevel) {
  open({dungeon(vault, 1, 0, {brannoc}), dungeon(archive, 1, 0)});
  tap(cell(archive)->button());
  ASSERT_TRUE(formationEntry);
  EXPECT_EQ(formationEntry->combatType(), 17);
  EXPECT_EQ(formationEntry->arg().as<std::vector<int>>(), std::vector<int>{archive});
  // Brannoc serves in the vault, and Maelis is below the archive's level 20.
  EXPECT_THAT(*formationEntry->removeList, UnorderedElementsAre(brannoc, maelis));
  // The guild window takes the dungeon's place behind the formation.
  EXPECT_FALSE(window());
  EXPECT_EQ(findAll<GuildHome>(frame).size(), 1u);
  server.take<request::CancelUpdateGuildLevelInfos>();
}

TEST_F(GuildDungeon, ARecallThatTheServerAcceptsOffersRegistrationAgain) {
  open({dungeon(vault, 1, 2, {brannoc})});
  tap(cell(vault)->button());
  tap("OK");
  auto recall = server.take<request::RecallGuildCombatRoles>();
  EXPECT_EQ(recall.id, vault);
  recall.reply(0);
  settle();
  // The reply alone empties the team in the cell's record; no push is needed.
  EXPECT_EQ(action(vault), Lang::Register_Combat());
  EXPECT_THAT(cell(vault)->item()->DungeonDB->RolesId, IsEmpty());
}

TEST_F(GuildDungeon, ClosingLeadsToTheGuildOrAwayForAPlayerWhoLeftIt) {
  open({})->close();
  settle();
  EXPECT_EQ(findAll<GuildHome>(frame).size(), 1u);
  server.take<request::CancelUpdateGuildLevelInfos>();

  open({});
  // The id is cleared while the window is open, so where to go must be decided at closing.
  player()->GuildId = EntityId{};
  window()->close();
  settle();
  EXPECT_FALSE(window());
  EXPECT_TRUE(findAll<GuildHome>(frame).empty());
}

TEST_F(GuildDungeon, TheTooltipListsTheDropsOnceEachAndTheTeamOnlyWhenThereIsOne) {
  // Both vault levels drop the traveller's gift: it stands for what it holds, listed once.
  const auto drops = GuildDungeonTip::dropItems(vault);
  // The order of the ids counts below, and an id listed twice would fail as an extra element.
  std::vector<int> ids;
  for (const auto& item : drops) ids.push_back(item->Id);
  EXPECT_THAT(ids, ElementsAre(3101, 3102, 3104, 2, 41, 80, 1005, 23, 22, 21, 13));
  EXPECT_THAT(GuildDungeonTip::dropItems(99), IsEmpty());

  open({dungeon(vault, 1, 1, {brannoc, 999})});
  tap(cell(vault)->picture());
  const auto tip = findAll<GuildDungeonTip>(stage.get()).at(0);
  EXPECT_TRUE(shows(Lang::MyTeam()));
  EXPECT_EQ(findAll<TriggeredIcon>(tip).size(), 8u);
  // A role id that names none of the player's heroes shows nothing.
  EXPECT_EQ(findAll<RoleIcon>(tip).size(), 1u);
  // Green because the vault needs level 1 and the guild has 2; the spire's 5 turns the same line
  // red further down.
  EXPECT_EQ(labelReading(tip, Common::Substitute(Lang::Open_Guild_Level1(), 1))->color(), green);
  const double withTeam = tip->height();
  // The heading, the description band and its gap, the drops and the team, and nothing more.
  const auto desc = labelReading(tip, SheetGuildDungeonData::findByPK(vault)->Desc);
  EXPECT_EQ(withTeam, 15 + 30 + (desc->height() + 20) + 10 + 65 + 70);
  // The tip's last image button closes it. It has to go before another is opened, since the checks
  // below read the first tip on the stage.
  tap(findAll<GameImageButton>(tip).back());
  EXPECT_TRUE(findAll<GuildDungeonTip>(stage.get()).empty());

  // However many the server lists, a team has five places.
  open({dungeon(vault, 1, 1, std::vector<WireInt>(300, WireInt(brannoc)))});
  tap(cell(vault)->picture());
  // All 300 ids name a hero the player has, so it is the limit of five that keeps the number down,
  // not the rule for unknown ids.
  EXPECT_EQ(findAll<RoleIcon>(findAll<GuildDungeonTip>(stage.get()).at(0)).size(), 5u);
  tap(findAll<GameImageButton>(findAll<GuildDungeonTip>(stage.get()).at(0)).back());

  tap(cell(spire)->picture());
  EXPECT_FALSE(shows(Lang::MyTeam()));
  // The spire has no record in this opening, so its tip lacks the team row, the 70 at the end of
  // the sum above.
  EXPECT_EQ(findAll<GuildDungeonTip>(stage.get()).at(0)->height(), withTeam - 70);
  const auto other = findAll<GuildDungeonTip>(stage.get()).at(0);
  EXPECT_EQ(labelReading(other, Common::Substitute(Lang::Open_Guild_Level1(), 5))->color(), red);
}

}  // namespace
}  // namespace pelor::test
