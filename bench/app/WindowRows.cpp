#include "bench/app/WindowRows.h"

#include <chrono>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

/// The clocks at a time of January 2030 (UTC).
void setClock(Journey& journey, int day, int hour) {
  using namespace std::chrono;
  const auto time = sys_days(year(2030) / January / day) + hours(hour);
  journey.runtime.clock().setWallMillis(
      duration_cast<milliseconds>(time.time_since_epoch()).count());
}

/// The final draws nothing but its frame until the bracket comes, with the answer to the window's
/// request after its first frame: that frame shows no text. On the evening of its fights (UTC),
/// with the player among the 32, which it joins through the auditions before their first bouts.
const Setting finalEvening{.beforeEntry = [](Journey& journey) { setClock(journey, 24, 12); },
                           .afterEntry =
                               [](Journey& journey) {
                                 journey.sandbox.game->act("kingwar.qualify", {});
                                 setClock(journey, 28, 21);
                               }};

/// The recharge offers, running before the player enters.
const Setting rechargeOffers{.beforeEntry = [](Journey& journey) {
  journey.sandbox.game->act("recharge.vip", {});
  journey.sandbox.game->act("recharge.gifts", {});
}};

/// The timed shops, opened for the player once in.
const Setting timedShops{.afterEntry = [](Journey& journey) {
  journey.sandbox.game->act("discount.start", {"10", "85", "1", "50", "3"});
  journey.sandbox.game->act("goldshop.start", {"86400", "22", "5", "30", "23", "3", "80"});
  journey.sandbox.game->act("market.open", {"86400", "101"});
  journey.wait(1);
}};

/// The hero window as the campaign map gives it back: on the role-talent tree.
Value onTheTree(int id) {
  const auto record = WindowWalk::argumentFor(id).as<Ref<ComposeDate>>();
  record->openType = ComposeDate::ROLETALENTUPLEVEL_TYPE;
  return record;
}

/// The quest talk shows the name of the townsperson whom it is opened for.
std::string townspersonName() {
  return WindowWalk::argumentFor(WindowIds::WINDOW_QUESTTALK).as<Row<SheetNPCData>>()->Name;
}

}  // namespace

const std::vector<WindowBenchRow>& windowBenchRows() {
  static const std::vector<WindowBenchRow> rows = {
      {"tasks", WindowIds::WINDOW_TASK, "Tasks"},
      {"vip", WindowIds::WINDOW_VIP_LAYER, "Your VIP level"},
      {"gamble", WindowIds::WINDOW_GAMEBLEPARTNER, "Free today", 20},
      // The limited gamble brings the hero gamble's pack too.
      {"limitedGamble", WindowIds::WINDOW_LIMITEDLAYER, "Score:", 20},
      {"boxGacha", WindowIds::WINDOW_BOXGACHA, "Prizes on the board"},
      {"chat", WindowIds::WINDOW_CHAT, "Send"},
      {"bag", WindowIds::WINDOW_BAGLAYER, "Soul stones"},
      {"equipment", WindowIds::WINDOW_EQUIP, "Your own equipment"},
      {"mount", WindowIds::WINDOW_MOUNT_LAYER, "Auto feed"},
      // The goods, and the next refresh with them, come with the answer, which not every opening's
      // first frame shows: the window's own title is there from the start.
      {"market", WindowIds::WINDOW_SHOPS, "Market"},
      {"shopHub", WindowIds::WINDOW_SHOPLIST, "Opens for a while, now and then, after a fight"},
      {"mail", WindowIds::HALLWINDOW_MAIL_LAYER, "Mail"},
      {"achievements", WindowIds::WINDOW_ACHIEVEMENT_LAYER, "A Growing Band"},
      {"designations", WindowIds::WINDOW_DESIGNATION_LAYER, "Hero of the Vale"},
      {"signIn", WindowIds::WINDOW_LOGINREWARD_LAYER, "Monthly"},
      {"onlineReward", WindowIds::WINDOW_ONLINEREWARD_LAYER, "Next reward"},
      {"sevenDays", WindowIds::WINDOW_SEVENLOGINREWARD_LAYER, "Claim"},
      {"guild", WindowIds::WINDOW_GUILD_LAYER, "Manage"},
      {"guildList", WindowIds::WINDOW_GUILDLIST_LAYER, "Guilds"},
      {"guildBags", WindowIds::WINDOW_GUILD_RECHARGE, "Open all"},
      // The veteran's groups come at the entry; the pane of the first is shown.
      {"activityGroups", WindowIds::WINDOW_WONDERFULACTIVITY_LAYER,
       "Patrons of the realm collect a purse every day."},
      // The chests' labels come once their clips have loaded.
      {"dailyQuests", WindowIds::WINDOW_DAY_ACTIVITY, "120 activity"},
      // Opened straight from the hall, before any registration, the race shows its map without
      // guilds.
      {"guildRace", WindowIds::WINDOW_ZMGLAYER, "Rules"},
      // The dungeons' cells come with the answer to the window's request, after its first frame;
      // the schedule and the inspiring stand from the start.
      {"guildDungeons", WindowIds::WINDOW_GUILDCOMBATLAYER, "Inspire"},
      {"pvpHall", WindowIds::WINDOW_ENTERLAYER, "Arena"},
      {"arena", WindowIds::WINDOW_ARENALAYER, "New rivals"},
      {"ladder", WindowIds::WINDOW_LADDERTEAMLAYER, "Tier rewards"},
      {"kingWar", WindowIds::WINDOW_KINGCOMBATLAYER, "Royal Shop"},
      {"kingWarAuditions", WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER, "The road to the crown"},
      {"kingWarBracket", WindowIds::WINDOW_HEGEMONYLAYER, "Tier rewards"},
      {"kingWarFinal", WindowIds::WINDOW_KINGCHAMPIONLAYER, "", 8, nullptr, finalEvening},
      {"kingWarRecords", WindowIds::WINDOW_KINGCOMBATLOGLAYER, "To the last 16"},
      {"kingWarShop", WindowIds::WINDOW_KINGCOMBATSHOPLAYER, "Royal Shop"},
      {"timedEvents", WindowIds::WINDOW_WONDERFUL, "Events"},
      {"timedEventDetail", WindowIds::WINDOW_WONDERFUL_PANE, "All steps"},
      {"timedEventSteps", WindowIds::WINDOW_WONDERFUL_PARTICULAR, "Event details"},
      {"rankings", WindowIds::WINDOW_SPANRANKLAYER, "Combat power"},
      {"mines", WindowIds::WINDOW_MINERALLAYER, "Battle log"},
      {"heroes", WindowIds::WINDOW_PARTNERLIST, "Alliance"},
      {"hero", WindowIds::WINDOW_PARTNER, "Stats"},
      {"fate", WindowIds::WINDOW_ROLEFATELAYER, "Sworn partners"},
      {"heroTree", WindowIds::WINDOW_PARTNER, "Stats", 8, onTheTree},
      {"life", WindowIds::WINDOW_LIFE, "Stone pouch"},
      {"lifeBag", WindowIds::WINDOW_LIFEBAG, "Feed"},
      {"lifeShop", WindowIds::WINDOW_SHOP_LIFE, "Stones"},
      {"lifeGamble", WindowIds::WINDOW_LIFEGAMEBLE, "20000"},
      {"climb", WindowIds::WINDOW_CLIMBLAYER, "Ranks"},
      {"canyon", WindowIds::WINDOW_CANYON, "Free throw"},
      {"expeditionChoice", WindowIds::WINDOW_BURNINGEXPENTERLAYER, "Beyond the Gates"},
      {"expedition", WindowIds::WINDOW_BURNINGEXPEDITION, "Resets left:"},
      {"timeRift", WindowIds::WINDOW_TIMERIFT, "Teams"},
      {"challenges", WindowIds::WINDOW_CHALLENGE_CLASSIFICATION, "Challenges"},
      {"dailyTrials", WindowIds::WINDOW_CHALLENGE, "Enter"},
      {"bossOfTheDay", WindowIds::WINDOW_BOSSCHALLENGE, "Tomorrow"},
      {"guildCamp", WindowIds::WINDOW_GUILD_MERCENARY, "Stationed:"},
      {"growthFund", WindowIds::WINDOW_GROWTHFUND, "Still to come:"},
      {"homecoming", WindowIds::WINDOW_PLAYERRETURN, "Homecoming"},
      {"inviteCode", WindowIds::WINDOW_ACCOUNTS_LAYER, "Your invite code"},
      {"giftCode", WindowIds::WINDOW_GIFTBAG_LAYER, "Type your gift code"},
      {"bugReport", WindowIds::WINDOW_BUG_LAYER, "Tell us what went wrong"},
      {"newbieBook", WindowIds::WINDOW_COLLECTION_LAYER, "Rewards:"},
      {"strategyGuide", WindowIds::WINDOW_STRATEGY_LAYER, "Strategy"},
      {"investmentFund", WindowIds::WINDOW_RISKCAPITAL_LAYER, "It costs"},
      {"vipRechargeEvent", WindowIds::WINDOW_VIPREWARDLAYER, "$2.99", 8, nullptr, rechargeOffers},
      {"weekGift", WindowIds::WINDOW_MONTH_GIFT_LAYER, "Unlocks at 100", 8, nullptr,
       rechargeOffers},
      {"blackMarket", WindowIds::WINDOW_MARKET_LAYER, "Costs", 8, nullptr, timedShops},
      {"discountHub", WindowIds::WINDOW_SHOP_DISCOUNTLIST, "Days recharged", 8, nullptr,
       timedShops},
      {"discountTier", WindowIds::WINDOW_SHOP_DISCOUNT, "Elixir", 8, nullptr, timedShops},
      {"goldShop", WindowIds::WINDOW_GLODSHOP, "Elixir", 8, nullptr, timedShops},
      // The trading gacha, which the sandbox tells at entry, and the gold group of the sheet.
      {"tradingGachaHub", WindowIds::WINDOW_TRADINGGACHAPANE, "Traders' Fair"},
      {"tradingGacha", WindowIds::WINDOW_TRADINGGACHA, "Star Crystal"},
      {"tradingGachaRanks", WindowIds::WINDOW_TRADINGGAHCARANK, "My entry's points"},
      {"goldGroup", WindowIds::WINDOW_GOLDGROUP, "a seat at the golden table"},
      // The prize wheel, which the veteran's server runs from each entry.
      {"prizeWheel", WindowIds::WINDOW_TURNTABLE, "Jackpot:"},
      // The map pointing at the next level; its first frame shows the numbers of the first levels.
      {"campaignMap", WindowIds::WINDOW_LEVELLAYER, "2"},
      // The quest window is a bare frame.
      {"quests", WindowIds::WINDOW_QUEST_LAYER, ""},
      {"questTalk", WindowIds::WINDOW_QUESTTALK, "", 8, nullptr, {}, townspersonName},
      {"buySilver", WindowIds::HALLWINDOW_ADDMONEY_LAYER, "Fishing for silver"},
      {"boundAccount", WindowIds::WINDOW_BOUND_ACCOUNT, "Link account"},
      {"firstRecharge", WindowIds::WINDOW_FIRST_RECHARGE_LAYER, "Buy gold"},
      {"prompts", WindowIds::WINDOW_PROMPMSG_LAYER, "Messages"},
      // Popped up by a campaign level's button, over the map.
      {"lineUp", WindowIds::WINDOW_FORMATION_LAYER, "Line-up"},
      {"gm", WindowIds::WINDOW_DEBUG_LAYER, "GM"},
  };
  return rows;
}

void enterHall(Journey& journey, const WindowBenchRow& row) {
  if (row.setting.beforeEntry) row.setting.beforeEntry(journey);
  journey.enterAsVeteran();
  if (row.setting.afterEntry) row.setting.afterEntry(journey);
  journey.stage.picture();
  journey.wait(1);
  // Read back, so that the driver has drawn the hall before the window's opening is timed.
  static_cast<void>(journey.stage.picture());
}

void openRow(const WindowBenchRow& row) {
  if (row.id == WindowIds::WINDOW_FORMATION_LAYER) {
    Global::windowMgr()->popUpFormation(
        make<EnterCombatBase>(Enums::SceneType_Dungeon, sandbox::firstCampaignLevel(), Value()));
    return;
  }
  const auto argumentFor = row.argumentFor ? row.argumentFor : WindowWalk::argumentFor;
  Global::windowMgr()->open(row.id, argumentFor(row.id));
}

void backToHall(Journey& journey) {
  // The VIP window and the line-up pop up over the hall rather than replacing it.
  PopUpManager::removeAllPopUp();
  Global::windowMgr()->closeWindow();
  journey.wait(1);
  // Reading the hall back waits for the driver, which would otherwise still be drawing the last
  // frame when the next opening lets go of its textures, and bill that opening for it.
  static_cast<void>(journey.stage.picture());
}

}  // namespace pelor::test
