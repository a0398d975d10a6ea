/*
 * Checks how pushes change the player's own data: currencies, levels, VIP, settings, line-ups and
 * equipment, with the events, reports and displays that follow. Most tests push through the
 * fixture's server, read the field back and then take the recorded lines, which empties the record
 * for the next step. Several move the test clock, since level-ups, limited VIP and cached hall
 * players depend on time. The last tests cover entering again, a model with no player yet and a
 * listener that throws.
 */
#include <climits>
#include <cmath>

#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/data/sheets/SheetAchievementPropData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/PlayerEquipmentDB.h"
#include "tests/game/model/hub/HubTest.h"

namespace pelor::test {
namespace {

using PlayerModelTest = HubTest;

// The values 130, 130, 100 start from a balance of 0. They give a gain of 130, then nothing, then
// a loss of 30, so two events and two reports come from three pushes.
TEST_F(PlayerModelTest, ACurrencyIsReportedAndAnnouncedOnlyWhenItChanges) {
  struct Case {
    PushId push;
    // A pointer to member lets one loop read a different field of the player for each row.
    WireInt Player::* field;
    std::string report;
    std::string event;
  };
  const Case cases[] = {
      {PushId::MoneyUpdated, &Player::Money, "金币改变", "data_money"},
      {PushId::ExpeditionMoneyUpdated, &Player::ExpeditionMoney, "远征币改变",
       "data_ExpeditionMoney"},
      {PushId::ArenaMoneyUpdated, &Player::ArenaMoney, "竞技场币改变", "data_ArenaMoney"},
      {PushId::GuildMoneyUpdated, &Player::GuildMoney, "公会币改变", "data_GuildMoney"},
      {PushId::AchievementsPointUpdated, &Player::AchievementsPoint, "成就资历点",
       "data_AchievementsPoint"},
      {PushId::KingWarScoreUpdated, &Player::KingsWarScore, "王者积分", "data_kingscore"},
  };
  for (const Case& currency : cases) {
    EventLog events(data(), {EventType::named(currency.event)});
    for (const int value : {130, 130, 100}) server.pushShort(currency.push, value, 7);

    EXPECT_EQ((*player()).*currency.field, 100);
    EXPECT_THAT(events.take(), ElementsAre(currency.event + " 130", currency.event + " 100"));
    // The two report texts order their parts differently: a gain gives the reason before the
    // amount, a loss the amount before the reason.
    EXPECT_THAT(host->takeReports(), ElementsAre(currency.report + " 原因=7 增加=130",
                                                 currency.report + " 减少=30 原因=7"));
  }
}

// The rise from 0 to 80 is reported as a reward and plays the sound. The fall from 80 to 30 is
// reported as one purchase of 50 without a sound, and the repeated 80 does nothing.
TEST_F(PlayerModelTest, GoldIsReportedAsRewardOrPurchaseAndAGainIsHeard) {
  EventLog events(data(), {GameEvent::DATA_GOLD});
  for (const int gold : {80, 80, 30}) push().GoldUpdated(gold, 12);

  EXPECT_THAT(events.take(), ElementsAre("data_gold 80", "data_gold 30"));
  EXPECT_THAT(host->takeReports(), ElementsAre("reward of 80 for 12", "purchase of 12 x1 for 50"));
  EXPECT_THAT(host->takeShown(), ElementsAre("play sound/ui/get_glod"));

  // Going from 30 to INT_MIN is a loss of 2147483678, more than an int can hold. The balance must
  // be stored all the same.
  push().GoldUpdated(INT_MIN, 0);
  EXPECT_EQ(player()->Gold, INT_MIN);
}

TEST_F(PlayerModelTest, EachLevelUpIsAnnouncedAtOnceAndShownLater) {
  EventLog events(data(), {GameEvent::DATA_EXP, GameEvent::DATA_PLAYER_LEVEL});
  // The player is at level 10 already, so only the experience changes and no level event is
  // raised.
  push().UpdatedPlayerExp(10, 40);
  EXPECT_THAT(events.take(), ElementsAre("data_exp"));

  push().UpdatedPlayerExp(11, 5);
  EXPECT_THAT(events.take(), ElementsAre("data_exp", "data_player_level"));
  host->isFighting = true;
  // Level 13 skips 12, and the next push lowers the level to 12. Both are reported at once, but
  // the drop gets no level-up display.
  push().UpdatedPlayerExp(13, 0);
  push().UpdatedPlayerExp(12, 9);
  EXPECT_EQ(player()->Exp, 9);
  EXPECT_THAT(host->takeReports(), ElementsAre("level 11", "level 13", "level 12"));

  // Nothing is shown 0.9 seconds after the pushes. The first display has come by 2.1 seconds and
  // the second by 2.3, one after the other, and the second starts at 11, where the first ended.
  advance(0.9);
  EXPECT_THAT(host->takeShown(), IsEmpty());
  advance(1.2);
  EXPECT_THAT(host->takeShown(), ElementsAre("level up from 10 to 11"));
  advance(0.2);
  EXPECT_THAT(host->takeShown(), ElementsAre("level up from 11 to 13"));
}

TEST_F(PlayerModelTest, ALimitedVipLevelHoldsUntilItEndsOrARealOneComes) {
  // The end time itself no longer counts: one second later the clock equals the end and the level
  // is back to 0.
  push().LimitVipLevelUpdated(3, now() + 1);
  EXPECT_EQ(data()->playerVipLevel(), 3);
  advance(1);
  EXPECT_EQ(data()->playerVipLevel(), 0);

  push().LimitVipLevelUpdated(3, now() + 100);
  EventLog events(data(), {GameEvent::DATA_VIP});
  // The real level 2 wins although the limited level 3 was higher and still had 100 seconds to
  // run. Its end time is cleared, and the one push raises the VIP event twice.
  push().VipLevelUpdated(2);
  EXPECT_EQ(data()->playerVipLevel(), 2);
  EXPECT_EQ(player()->VipLimtEndTime, 0);
  EXPECT_THAT(events.take(), ElementsAre("data_vip", "data_vip"));
}

// Each row is pushed twice with the values 4 and 9. Two equal events mean the push announces even
// without a change, one means it announces only a change, and none means it is silent.
TEST_F(PlayerModelTest, SimplePushesReachTheirFieldsAndAnnounce) {
  struct Case {
    PushId push;
    WireInt Player::* first;
    // Left null when the push fills only one field; the check of the value 9 is then skipped.
    WireInt Player::* second;
    /// For the same push sent twice.
    Lines events;
  };
  const Case cases[] = {
      {PushId::UpdateMountLevel, &Player::MountLevel, &Player::MountLuck, {"data_mountLevel"}},
      {PushId::PowerUpdated, &Player::Power, &Player::PowerUpdateTime, Lines(2, "data_power 4")},
      {PushId::UpdateLifeScore, &Player::LifeScore, {}, Lines(2, "lifeScoreUpdate")},
      {PushId::VipExpUpdated, &Player::VipExp, {}, Lines(2, "data_vip")},
      {PushId::BoughtMoneyTimesUpdated,
       &Player::BoughtMoneyTime,
       {},
       Lines(2, "data_boughtmoneytimes")},
      {PushId::BoughtPowerTimesUpdated, &Player::BoughtPowerTime, {}, Lines(2, "data_powerTime")},
      {PushId::NullBuySpellPoint, &Player::SpellPointBuyNum, {}, {}},
      {PushId::UpdateArenaCombatTimes,
       &Player::ArenaCombatTime,
       {},
       Lines(2, "data_arenaCombatTimes_update")},
      {PushId::UpdateArenaResetTimes, &Player::ArenaResetCombatTime, {}, {}},
      {PushId::UpdateArenaCombatInterval,
       &Player::ArenaCombatInterval,
       {},
       Lines(2, "update_arenacd_time")},
      {PushId::UpdateGuildPosition, &Player::GuildPosition, {}, {"guild_position_changed 0"}},
      {PushId::UpdateGuildContribution, &Player::GuildContribution, {}, {}},
      {PushId::TotalRechargeUpdated, &Player::TotalRecharge, {}, {}},
      {PushId::UpdateMonthCardTime, &Player::MonthCardTime, {}, Lines(2, "update_month_time")},
      {PushId::UpdateGambleFreeTimes, &Player::GambleFreeTimes, {}, {}},
      {PushId::UpdateLimitGambleFreeInfo,
       &Player::GambleFreeLimitTimes,
       &Player::GambleFreeLimitCDTime,
       {}},
      {PushId::UpdateSignInInfo, &Player::SignInTimes, {}, Lines(2, "update_Sign")},
  };
  using namespace GameEvent;
  // Only the events named here are recorded. A row that expects a further event needs its type in
  // this list, and an empty expectation speaks only for these types.
  EventLog events(
      data(), {DATA_MOUNTLEVEL, DATA_POWER, LIFE_SCORE_UPDATE, DATA_VIP, DATA_BOUGHT_MONEY_TIMES,
               DATA_POWERTIME, DATA_ARENACOMBATTIMES_UPDATE, UPDATE_ARENACD_TIME,
               GUILD_POSITION_CHANGED, UPDATA_MONTH_TIME, UPDATE_SIGN});
  for (const Case& test : cases) {
    // The rows share one loop, so the trace adds the push number to a failure message to tell
    // which row it was.
    SCOPED_TRACE(static_cast<int>(test.push));
    server.pushShort(test.push, 4, 9);
    server.pushShort(test.push, 4, 9);
    EXPECT_EQ((*player()).*test.first, 4);
    EXPECT_TRUE(!test.second || (*player()).*test.second == 9);
    EXPECT_EQ(events.take(), test.events);
  }
}

// Index 0 on an empty list appends, and index 0 again replaces. Index 2 would leave a gap after a
// single entry and -1 is below the list, so both are ignored.
TEST_F(PlayerModelTest, ALineUpIsStoredInsideTheListOrRightAfterIt) {
  const auto lineUp = [](int role) {
    return record<CombatConfigDB>([=](auto& config) { config.EnabledRoles = {role}; });
  };
  push().UpdateCombatConfig(0, lineUp(1));
  push().UpdateCombatConfig(0, lineUp(2));
  push().UpdateCombatConfig(2, lineUp(3));
  push().UpdateCombatConfig(-1, lineUp(4));

  ASSERT_EQ(player()->CombatConfig.size(), 1u);
  EXPECT_THAT(player()->CombatConfig[0]->EnabledRoles, ElementsAre(2));
}

// The toast's wording is looked up under a text key, so the test sets that text before it pushes.
TEST_F(PlayerModelTest, GainedEquipmentIsKeptAndToldInTheGamesLanguage) {
  sheets.setText("Gain_PlayerEquipment", "New equipment!");
  EventLog events(data(), {GameEvent::UPDATE_PLAYEREQUIPMENT});
  push().UpdatePlayerEquipment(make<PlayerEquipmentDB>());
  EXPECT_EQ(player()->PlayerEquipment.size(), 1u);
  EXPECT_THAT(events.take(), ElementsAre("Update_PlayerEquipment"));
  EXPECT_THAT(host->takeShown(), ElementsAre("toast ffffff New equipment!"));
}

TEST_F(PlayerModelTest, FlagsAndSettings) {
  // The second argument picks the operation on the flags: 1 sets the given bits and 2 clears them.
  // 32 and 2 make 34, and clearing 32 leaves 2.
  push().UpdatePlayerState(32, 1);
  push().UpdatePlayerState(2, 1);
  push().UpdatePlayerState(32, 2);
  EXPECT_EQ(player()->PlayerState, 2);

  player()->ClientFirstState = 16;
  // The new flag is added to those already set, so 16 and 4 are sent to the server together as 20.
  data()->UpdateClientFirstState(4, true);
  EXPECT_EQ(server.take<request::UpdateClientFirstState>().value, 20);

  // A setting that was not pushed counts as 1. A pushed one is read as a percentage, so "80" gives
  // 0.8, and text that is no number gives NaN, which has to be tested with isnan because it never
  // equals itself.
  EXPECT_EQ(data()->getActionSettings("arenaReward"), 1);
  push().InitSettings("arenaReward", "80");
  EXPECT_EQ(data()->getActionSettings("arenaReward"), 0.8);
  push().InitSettings("arenaReward", "many");
  EXPECT_TRUE(std::isnan(data()->getActionSettings("arenaReward")));
}

TEST_F(PlayerModelTest, InstallingAddsTheOpenedBoxesOfTheSheetAndPassesOnTheSoundFlag) {
  // Both boxes lead to property group 1, which adds 100 to property 5, so the expected bonus is
  // 100 for each opened box.
  sheets.add<SheetAchievementPointData>({{.ID = 1, .PropGroupId = 1}, {.ID = 2, .PropGroupId = 1}});
  sheets.add<SheetAchievementPropData>({{.ID = 1, .PropId = 5, .Value = 100}});
  EXPECT_EQ(host->soundFlag, false);

  // The box field is a set of bits. 0 opens none and 1 opens one box; INT_MAX sets 31 bits but
  // only two boxes have rows, so the bonus stops at 200.
  for (const auto& [boxes, bonus] : {std::pair{0, 0}, {1, 100}, {INT_MAX, 200}}) {
    const auto entering = newPlayer();
    entering->AchievementsBoxId = boxes;
    entering->ClientFirstState = Player::firstState_SoundIsEnabled;
    // Every round needs fresh managers before it enters again, or the bonus of the round before
    // could carry over into the sum.
    renewManagers();
    enter(entering);
    EXPECT_EQ(player()->achievementProp().at(5), bonus);
    EXPECT_EQ(player()->AchievementsBoxId, boxes);
  }
  EXPECT_EQ(host->soundFlag, true);
  // One refresh comes from the entry made by the fixture and three from the rounds of the loop.
  EXPECT_EQ(host->guideRefreshes, 4);
}

TEST_F(PlayerModelTest, HallPlayersAreKeptForThirtySeconds) {
  int answers = 0;
  const auto ask = [&] {
    // The callback adds up the players it is given. The null in the reply is left out, so each
    // answered call adds 1.
    data()->getCityPlayers({host, [&](const auto& players) { answers += std::ssize(players); }});
  };
  ask();
  server.take<request::RequestCityPlayers>().reply({make<CityPlayerDB>(), nullptr});
  // At exactly 30 seconds the kept list still answers, and no request goes out. A millisecond
  // later the call asks the server again, and the count stays at 2 because that request has no
  // reply yet.
  advance(30);
  ask();
  EXPECT_EQ(answers, 2);
  EXPECT_THAT(server.requests(), IsEmpty());

  advance(0.001);
  ask();
  EXPECT_EQ(answers, 2);
  EXPECT_THAT(server.requests(), ElementsAre("RequestCityPlayers"));
}

TEST_F(PlayerModelTest, NothingOfAnOldModelFiresAfterTheNextEntry) {
  // Holding the old model keeps it alive, so a late reply or timer would still find it and any
  // effect on it could be seen.
  const auto old = data();
  EventLog events(old, {GameEvent::DATA_MONEY});
  bool loaded = false;
  // These four calls leave work pending on the old model: a delayed level-up display, an item
  // prompt and two requests without a reply.
  push().UpdatedPlayerExp(11, 0);
  push().PushItemPrompt({});
  old->getMailsList({host, [&] { loaded = true; }});
  old->getLoginReward();

  renewManagers();
  enter();
  push().MoneyUpdated(5, 0);
  // The replies arrive after the new entry, and five seconds then pass for the timers. Neither may
  // call back, raise an event or show anything.
  server.take<request::GetMails>().reply({});
  server.take<request::GetLoginReward>().reply(0);
  advance(5);

  EXPECT_EQ(old->player()->Money, 0);
  EXPECT_EQ(player()->Money, 5);
  EXPECT_FALSE(loaded);
  EXPECT_THAT(events.take(), IsEmpty());
  EXPECT_THAT(host->takeShown(), IsEmpty());
}

TEST_F(PlayerModelTest, APushBeforeTheGameIsEnteredHasNoEffect) {
  // Fresh managers without an entry leave the model with no player, and each push in the block
  // below needs one.
  renewManagers();
  data()->boxgacha_refreshCost = 20;
  {
    ExpectedFaults faults("Player");
    push().GoldUpdated(5, 0);
    push().MoneyUpdated(5, 0);
    push().UpdatedPlayerExp(50, 0);
    push().UpdatePlayerEquipment(make<PlayerEquipmentDB>());
    push().ClearBoxGachaInfo();
  }
  advance(5);
  // Clearing the box gacha has to stop before it touches any value, so the cost set above
  // survives.
  EXPECT_EQ(data()->boxgacha_refreshCost, 20);
  EXPECT_THAT(host->takeShown(), IsEmpty());
  EXPECT_THAT(host->takeReports(), IsEmpty());
}

TEST_F(PlayerModelTest, AListenerThatThrowsDoesNotCutAnUpdateShort) {
  // This listener is registered before the log's, so its exception comes first. The log must still
  // hear the same event, and the level event after it must still be raised.
  data()->on(GameEvent::DATA_EXP, host, [] { throw Error("a broken screen"); });
  EventLog events(data(), {GameEvent::DATA_EXP, GameEvent::DATA_PLAYER_LEVEL});
  ExpectedFaults faults("a broken screen");
  push().UpdatedPlayerExp(11, 0);
  EXPECT_THAT(events.take(), ElementsAre("data_exp", "data_player_level"));
}

}  // namespace
}  // namespace pelor::test
