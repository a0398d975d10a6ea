/*
 * Drives the mine manager with a scripted server: a test calls a manager method or sends a push,
 * takes the request that was queued, answers it, and then checks the getters, the logged events
 * and what the host showed. Sheet rows, the player and the clock of the model come from the
 * fixture's base. A request has to be sent before it can be taken, and its effects are checked
 * after the reply, since that is what changes the manager's state.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/GameEvent.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

constexpr EntityId me = TestModel::playerId;
// Has to differ from `me`, or mines held by the rival would count as the player's own.
constexpr EntityId rival{99};

template <class Entry>
Ref<Entry> party(EntityId id, int roleId) {
  // The occupier's record type differs from that of the thief and the slave, but the fields set
  // here have the same names, so one template fills both. The hero list starts with a null entry
  // that readers must step over.
  const auto entry = make<Entry>();
  entry->PlayerInfo = record<PlayerIdDB>([&](auto& it) { it.Id = id; });
  entry->RoleInfo = {nullptr, record<RoleSimpleDB>([&](auto& it) { it.RoleId = roleId; })};
  return entry;
}

/// The occupier has hero 1, the thief hero 2 and the slave hero 3.
Ref<MineralResDB> mine(int id, EntityId occupier, EntityId thief = {}, EntityId slave = {}) {
  const auto made = make<MineralResDB>();
  made->ID = id;
  made->OccupationPlayer = party<PlayerMineralInfoDB>(occupier, 1);
  // An omitted thief or slave still gets a full record with a default id, so a free place is told
  // by its id and not by a null reference.
  made->StealPlayer = party<StealPlayerMineralInfoDB>(thief, 2);
  made->SlavePlayer = {party<StealPlayerMineralInfoDB>(slave, 3)};
  return made;
}

class MineralManagerTest : public testing::Test, public TestModel {
 protected:
  // Members are initialised before this body runs, so the manager is held and the log is listening
  // by the time the player enters.
  MineralManagerTest() { enter(); }

  Ref<MineralManager> mines = Global::mineralMgr();
  EventLog events{
      mines,
      {GameEvent::UPDATE_MYMINERALINFO, GameEvent::UPATE_MINERALINFO, GameEvent::UPDATE_CURRENTPAGE,
       GameEvent::UPATE_MINERALINFOPAGE, GameEvent::UPDATE_CURRENTTYPE}};
};

TEST_F(MineralManagerTest, BrowsesPagesBehindOneOverlay) {
  // Eleven mines, 20 to 30, make three pages counted from 0: mine 30, at position 10, falls on
  // page 2.
  for (int id = 20; id <= 30; ++id) sheets.add(SheetMineralInfoData{.ID = id, .MineralArea = 2});
  server.push().ClearMineralExtendedTimes();
  mines->getMineralInfoByIndex(1, 2);
  mines->getMineralInfoByIndex(0, 3);
  server.take<request::GetMineralInfoByIndex>().reply(0, {mine(25, rival)});
  EXPECT_EQ(host->takeShown(), (Lines{"overlay on", "overlay off"}));
  // A refused page changes nothing: the events below name page 1 and type 2 of the first request,
  // not page 0 and type 3 of this one.
  server.take<request::GetMineralInfoByIndex>().reply(1, {});
  EXPECT_EQ(events.take(), (Lines{"upate_mineralInfo", "Update_CurrentPage 1",
                                  "upate_mineralInfoPage", "Update_CurrentType 2"}));
  EXPECT_EQ(mines->getTotalPage(), 3);
  EXPECT_EQ(mines->getPageById(30), 2);

  mines->foundMineral();
  // Mine 30 is on page 2, so the search turns the page from 1. No type event follows, as type 2
  // was already current.
  server.take<request::SearchMineral>().reply(0, 30, 2, {mine(30, rival)});
  server.push().UpdateMineralInfo(mine(25, me));
  server.push().UpdateMineralInfo(mine(30, me));
  EXPECT_EQ(events.take(),
            (Lines{"Update_CurrentPage 2", "upate_mineralInfo", "upate_mineralInfo"}));
  // The event carries the very record that the manager now holds for the mine.
  EXPECT_EQ(events.lastData().as<Ref<MineralResDB>>(), mines->getMindealById(30));
}

TEST_F(MineralManagerTest, AListenerThatThrowsCannotLeaveAPageHalfTurned) {
  const ExpectedFaults faults("broken screen");
  // This listener runs while the page reply is being handled, so it throws in the middle of the
  // update.
  mines->on(GameEvent::UPATE_MINERALINFO, mines, [] { throw Error("broken screen"); });
  mines->getMineralInfoByIndex(1, 2);
  server.take<request::GetMineralInfoByIndex>().reply(0, {mine(25, rival)});
  // Both calls return false because the value is already the current one, which shows that page 1
  // and type 2 were stored in spite of the throw.
  EXPECT_FALSE(mines->updateCurrentPage(1));
  EXPECT_FALSE(mines->updateCurrentType(2));
}

TEST_F(MineralManagerTest, KnowsThePlayersPartInAMine) {
  // The codes are 0 for no part, 1 for occupier, 2 for thief, 3 for slave and 4 for an occupier
  // who is being robbed.
  EXPECT_EQ(mines->getIdentityByMindralInfo(mine(1, rival, rival)), 0);
  EXPECT_EQ(mines->getIdentityByMindralInfo(mine(1, me)), 1);
  // Thief and slave at once: the thief's code wins.
  EXPECT_EQ(mines->getIdentityByMindralInfo(mine(1, rival, me, me)), 2);
  EXPECT_EQ(mines->getIdentityByMindralInfo(mine(1, rival, rival, me)), 3);
  EXPECT_EQ(mines->getIdentityByMindralInfo(mine(1, me, rival)), 4);
}

TEST_F(MineralManagerTest, FollowsOwnMinesAndTheirHeroes) {
  server.push().UpdateSelfMineralInfo({mine(1, me), nullptr}, {mine(2, rival, rival, me)});
  // Hero 1 occupies mine 1 and hero 3 is the slave in mine 2; the null mine is skipped.
  EXPECT_EQ(mines->isInCombatRoleList(), (std::vector{1, 3}));

  mines->extendedOccupy(1);
  server.take<request::ExtendedOccupy>().reply(0, 5000);
  // Held across the next push, so that the check sees the count cleared in this same record.
  const auto occupier = mines->selfMineralInfo()[0]->OccupationPlayer;
  EXPECT_EQ(std::pair(occupier->EndTime.value(), occupier->DelayTime.value()), std::pair(5000, 1));
  server.push().ClearMineralExtendedTimes();
  EXPECT_EQ(occupier->DelayTime, 0);

  // The first round takes the count from 4 to 5, and the second, for the same mine, leaves it at
  // 5.
  player()->MineralStealTimes = 4;
  for (int i = 0; i < 2; ++i) {
    mines->stealMineral(3, {2});
    server.take<request::CreateMinarelTeam>().reply(0, {mine(3, rival, me)});
    EXPECT_EQ(player()->MineralStealTimes, 5);
  }
  mines->cancelOccupyMineral(1);
  server.take<request::CancelOccupyMineral>().reply(0);
  // Hero 1 left with mine 1. Hero 2 is the thief in mine 3 from the steal replies, and hero 3 of
  // mine 2 is no longer listed.
  EXPECT_EQ(mines->isInCombatRoleList(), std::vector{2});
}

TEST_F(MineralManagerTest, AReplyToAReplacedManagerTouchesNothing) {
  // `mines` goes on holding the old manager after the renewal. Its late answer reports success,
  // yet neither raises the steal count nor takes the overlay down.
  mines->stealMineral(3, {2});
  renewManagers();
  enter();
  server.take<request::CreateMinarelTeam>().reply(0, {});
  EXPECT_EQ(player()->MineralStealTimes, 0);
  EXPECT_EQ(host->takeShown(), Lines{"overlay on"});
}

}  // namespace
}  // namespace pelor::test
