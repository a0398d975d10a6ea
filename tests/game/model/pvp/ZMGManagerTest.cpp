/*
 * Tests the guild race manager by answering its requests and sending it pushes, then comparing its
 * state with the events and texts that came out. Registration brings the guild list, pushes bring
 * the phase, the guilds' fight records and messages, and a bet depends on both the phase clock and
 * the answer to the bet before it. Taking the logs empties them, so the order of the checks
 * matters.
 */
#include <gtest/gtest.h>

#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/ZMGGuildInfo.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

constexpr EntityId wolves{5};

class ZMGManagerTest : public testing::Test, public TestModel {
 protected:
  // Registers and answers at once. An absent guild list and an empty one are different answers,
  // hence the optional.
  void answer(int result, const std::optional<RecordList<ZMGGuildInfo>>& guilds) {
    race->registe();
    server.take<request::ZMGRegiste>().reply(result, guilds, 1, EntityId::Empty, 0);
  }

  Ref<ZMGManager> race = Global::zmgMgr();
  EventLog events{race,
                  {GameEvent::REQUEST_ZMGINFO, GameEvent::UPDATE_ZMGGUILDINFO,
                   GameEvent::UPDATE_ZMGMSG, GameEvent::BET_ZMGGUILDID}};
};

TEST_F(ZMGManagerTest, OnlyAReplyWithAGuildListIsStored) {
  answer(0, RecordList<ZMGGuildInfo>{record<ZMGGuildInfo>([](auto& it) { it.GuildId = wolves; })});
  // None of these four answers raises an event, whatever its code; together they show two texts.
  for (const int result : {0, 1, 2, 3}) answer(result, std::nullopt);
  EXPECT_EQ(host->takeShown(), (Lines{"text ZMGOpenHints", "text ZMGOpenTime"}));

  // The first record has a default id, so the lookup has to pass over it to reach the second.
  server.push().UpdateZMGInfo(
      {make<ZMGGuildDB>(), record<ZMGGuildDB>([](auto& it) { it.GuildId = wolves, it.Hp = 7; })});
  EXPECT_EQ(race->getGuildDBById(wolves)->Hp, 7);
  // An empty list still counts as a list and raises a second event.
  answer(0, RecordList<ZMGGuildInfo>{});
  EXPECT_EQ(events.take(), (Lines{"Request_zmgInfo", "update_zmgguildInfo", "Request_zmgInfo"}));
}

TEST_F(ZMGManagerTest, TakesOneBetWhileTheClockAllows) {
  // The phase ends ten seconds from now, the same ten that advance() uses up below.
  server.push().UpdateZMGActivity(ZMGManager::SigningUp, now() + 10, "");
  EXPECT_TRUE(race->zmgActivitonIsOpen() && !race->isOverBet());
  // The refusal comes first: after result 1 the player may bet again, after result 0 no more. The
  // third call therefore sends nothing, and one event is logged for the two answers.
  for (const int result : {1, 0}) {
    race->ZMGBet(wolves);
    server.take<request::ZMGBet>().reply(result);
  }
  race->ZMGBet(wolves);
  EXPECT_EQ(server.requests(), Lines{});
  EXPECT_EQ(events.take(), Lines{"Bet_zmgGuildId"});
  // The clock now stands exactly on the end time, which already counts as closed.
  advance(10);
  EXPECT_TRUE(!race->zmgActivitonIsOpen() && race->isOverBet());
}

TEST_F(ZMGManagerTest, SendsNoSecondBetWhileOneWaitsForItsAnswer) {
  race->ZMGBet(wolves);
  // This bet is dropped, not queued: after the refusal nothing is sent until ZMGBet() is called
  // again.
  race->ZMGBet(EntityId{6});
  const auto first = server.take<request::ZMGBet>();
  EXPECT_EQ(server.requests(), Lines{});
  first.reply(1);
  race->ZMGBet(EntityId{6});
  EXPECT_EQ(server.take<request::ZMGBet>().guildId, EntityId{6});
}

TEST_F(ZMGManagerTest, KeepsTheLatestMessageThatHasARow) {
  sheets.add(SheetErrorCodeData{.ID = 1, .Text = "{0} won"});
  server.push().UpdateZMGCombatInfo(1, {"Ann"});
  server.push().UpdateZMGCombatInfo(1, {"Bob"});
  // Opened after the two messages that have a row, so it collects the notes for id 2 alone.
  const TraceLog log;
  server.push().UpdateZMGCombatInfo(2, {"Cy"});
  server.push().UpdateZMGCombatInfo(2, {"Di"});
  EXPECT_EQ(race->zmgMsgList(), Lines{"Bob won"});
  // A message off the sheet is traced once.
  ASSERT_EQ(log.notes().size(), 1u);
  EXPECT_NE(log.notes()[0].find(" 2,"), std::string::npos);
  // One event for each message with a row; the two without one raise none and leave the list as it
  // was.
  EXPECT_EQ(events.take().size(), 2u);
}

}  // namespace
}  // namespace pelor::test
