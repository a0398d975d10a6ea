#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/support/Allocations.h"
#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "engine/base/Strings.h"
#include "engine/render/TextureTally.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

double megabytes(std::size_t bytes) {
  return static_cast<double>(bytes) / kMegabyte;
}

/// What the renderer holds, to stderr with the programs' output.
void listTextures(const std::string& shown) {
  std::fprintf(stderr, "Live textures in %s:\n", shown.c_str());
  for (const TextureTally::Entry& entry : TextureTally::live()) {
    const std::string name = entry.name.substr(0, entry.name.find(',', 60));
    std::fprintf(stderr, "  %6.2f MB  %4d x %-4d  %s\n", megabytes(entry.bytes), entry.width,
                 entry.height, name.empty() ? "unnamed" : name.c_str());
  }
}

/// What opening a window once cost, in ms.
struct Opening {
  double ownCpu = 0;
  double wall = 0;
};

/// From the call that opens the window to its first drawn frame: building it, the sandbox's answers
/// to what it asks on the way (which the same thread serves), its pictures from the caches, one
/// frame of the stage, and the draw through the GL device up to the last command. The driver's
/// threads rasterize after that, as a GPU would, and are not waited for.
Opening open(Journey& journey, int id, Value (*argumentFor)(int)) {
  const double cpu = bench::threadMillis();
  const double wall = bench::wallMillis();
  Global::windowMgr()->open(id, argumentFor(id));
  journey.runtime.settle();
  journey.stage.advanceFrames();
  journey.stage->render();
  return {bench::threadMillis() - cpu, bench::wallMillis() - wall};
}

/// Opens a window by its id from the veteran's hall, as the hall's buttons do, once to fill the
/// caches, and then again and again, back in the hall between. `shows` is a text that the window
/// must show in that first frame, so that a window that fills in later frames fails rather than
/// looking quick; an empty one, for a window whose first frame shows only pictures, checks nothing.
/// Target: 16 ms of this thread's own time, and of the wall's.
///
/// The first opening, with nothing of the window cached, also gives what the window brings: the
/// rise of the renderer's live textures and of the heap from the hall to the window shown for a
/// second, and the highest that the textures went above what the hall holds, which no window may
/// raise by more than `riseMegabytes` (8 MB, the gamble's 20 MB aside: docs/benchmarks.md says
/// why), nor take above 64 MB. The heap includes the sandbox's, which runs in the same process, so
/// its rise alone is shown.
/// `argumentFor` gives what the window is opened with, as the screens that open it would, and
/// `setting` the clocks and the sandbox's world for what the window shows.
struct Setting {
  void (*beforeEntry)(Journey&) = nullptr;
  void (*afterEntry)(Journey&) = nullptr;
};
void openWindow(benchmark::State& state, int id, std::string_view shows, int riseMegabytes = 8,
                Value (*argumentFor)(int) = WindowWalk::argumentFor, Setting setting = {}) {
  Journey journey;
  if (setting.beforeEntry) setting.beforeEntry(journey);
  journey.enterAsVeteran();
  if (setting.afterEntry) setting.afterEntry(journey);
  // Draws once through the GL device, which then takes every frame.
  journey.stage.picture();
  journey.wait(1);
  journey.stage->render();
  // The peak is the process's, and an earlier benchmark's hall went higher.
  TextureTally::resetPeak();
  const std::size_t hallTextures = TextureTally::liveBytes();
  const std::size_t hallHeap = bench::heapBytes();
  static bool hallListed = false;
  if (!std::exchange(hallListed, true)) listTextures("the hall");
  const auto backToHall = [&] {
    // The VIP window pops up over the hall rather than replacing it.
    PopUpManager::removeAllPopUp();
    Global::windowMgr()->closeWindow();
    journey.wait(1);
    // Reading the hall back waits for the driver, which would otherwise still be drawing the last
    // frame when the next opening lets go of its textures, and bill that opening for it.
    static_cast<void>(journey.stage.picture());
  };
  static_cast<void>(open(journey, id, argumentFor));
  journey.wait(1);
  journey.stage->render();
  state.counters["textures_in_hall_mb"] = megabytes(hallTextures);
  state.counters["textures_rise_mb"] =
      megabytes(TextureTally::liveBytes()) - megabytes(hallTextures);
  state.counters["heap_rise_mb"] = megabytes(bench::heapBytes()) - megabytes(hallHeap);
  state.counters["textures_peak_mb"] = megabytes(TextureTally::peakBytes());
  state.counters["textures_peak_rise_mb"] = megabytes(TextureTally::peakBytes() - hallTextures);
  listTextures(fmt::format("window {}", id));
  backToHall();

  double ownCpu = 0;
  double slowest = 0;
  double wall = 0;
  int count = 0;
  bool filled = true;
  for (auto _ : state) {
    const Opening opening = open(journey, id, argumentFor);
    state.SetIterationTime(opening.wall / 1e3);
    ownCpu += opening.ownCpu;
    wall += opening.wall;
    slowest = std::max(slowest, opening.ownCpu);
    ++count;
    // Left as it is when it lacks its text, for the error to tell what it shows.
    filled = filled && (shows.empty() || test::shows(shows));
    if (filled) backToHall();
  }
  if (!filled) {
    const std::string seen = join(visibleTexts(), " / ");
    state.SkipWithError(
        ("the first frame lacked \"" + std::string(shows) + "\", showing " + seen).c_str());
  }
  const std::string rise = fmt::format("textures_peak_rise_mb <= {}", riseMegabytes);
  bench::describe(state, "a window opened from the hall to its first frame, assets cached",
                  {"own_cpu_ms <= 16", "wall_ms <= 16", "textures_peak_mb <= 64", rise,
                   "textures_in_hall_mb", "textures_rise_mb", "heap_rise_mb"});
  state.counters["own_cpu_ms"] = ownCpu / count;
  state.counters["wall_ms"] = wall / count;
  state.counters["slowest_own_cpu_ms"] = slowest;
}
BENCHMARK_CAPTURE(openWindow, tasks, WindowIds::WINDOW_TASK, "Tasks")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, vip, WindowIds::WINDOW_VIP_LAYER, "Your VIP level")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, gamble, WindowIds::WINDOW_GAMEBLEPARTNER, "Free today", 20)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The limited gamble brings the hero gamble's pack too.
BENCHMARK_CAPTURE(openWindow, limitedGamble, WindowIds::WINDOW_LIMITEDLAYER, "Score:", 20)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, boxGacha, WindowIds::WINDOW_BOXGACHA, "Prizes on the board")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, chat, WindowIds::WINDOW_CHAT, "Send")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, bag, WindowIds::WINDOW_BAGLAYER, "Soul stones")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, equipment, WindowIds::WINDOW_EQUIP, "Your own equipment")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, mount, WindowIds::WINDOW_MOUNT_LAYER, "Auto feed")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The goods, and the next refresh with them, come with the answer, which not every opening's first
// frame shows: the window's own title is there from the start.
BENCHMARK_CAPTURE(openWindow, market, WindowIds::WINDOW_SHOPS, "Market")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, shopHub, WindowIds::WINDOW_SHOPLIST,
                  "It also opens now and then after a fight.")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, mail, WindowIds::HALLWINDOW_MAIL_LAYER, "Mail")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, achievements, WindowIds::WINDOW_ACHIEVEMENT_LAYER, "A Growing Band")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, designations, WindowIds::WINDOW_DESIGNATION_LAYER, "Hero of the Vale")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, signIn, WindowIds::WINDOW_LOGINREWARD_LAYER, "Monthly")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, onlineReward, WindowIds::WINDOW_ONLINEREWARD_LAYER, "Next reward")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, sevenDays, WindowIds::WINDOW_SEVENLOGINREWARD_LAYER, "Claim")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, guild, WindowIds::WINDOW_GUILD_LAYER, "Manage")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, guildList, WindowIds::WINDOW_GUILDLIST_LAYER, "Guilds")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, guildBags, WindowIds::WINDOW_GUILD_RECHARGE, "Open all")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The veteran's groups come at the entry; the pane of the first is shown.
BENCHMARK_CAPTURE(openWindow, activityGroups, WindowIds::WINDOW_WONDERFULACTIVITY_LAYER, "温馨提示")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The chests' labels come once their clips have loaded.
BENCHMARK_CAPTURE(openWindow, dailyQuests, WindowIds::WINDOW_DAY_ACTIVITY, "120 liveness")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Opened straight from the hall, before any registration, the race shows its map without guilds.
BENCHMARK_CAPTURE(openWindow, guildRace, WindowIds::WINDOW_ZMGLAYER, "Rules")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The dungeons' cells come with the answer to the window's request, after its first frame; the
// schedule and the inspiring stand from the start.
BENCHMARK_CAPTURE(openWindow, guildDungeons, WindowIds::WINDOW_GUILDCOMBATLAYER, "Inspire")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, pvpHall, WindowIds::WINDOW_ENTERLAYER, "Arena")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, arena, WindowIds::WINDOW_ARENALAYER, "New rivals")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, ladder, WindowIds::WINDOW_LADDERTEAMLAYER, "Tier rewards")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, kingWar, WindowIds::WINDOW_KINGCOMBATLAYER, "War shop")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, kingWarAuditions, WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER,
                  "The road to the crown")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, kingWarBracket, WindowIds::WINDOW_HEGEMONYLAYER, "Tier rewards")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
/// The final draws nothing but its frame until the bracket comes, with the answer to the window's
/// request after its first frame: that frame shows no text. On the evening of its fights (UTC),
/// with the player among the 32.
const Setting finalEvening{
    .beforeEntry =
        [](Journey& journey) {
          using namespace std::chrono;
          const auto evening = sys_days(year(2030) / January / 28) + hours(21);
          journey.runtime.clock().setWallMillis(
              duration_cast<milliseconds>(evening.time_since_epoch()).count());
        },
    .afterEntry = [](Journey& journey) { journey.sandbox.game->act("kingwar.qualify", {}); }};
BENCHMARK_CAPTURE(openWindow, kingWarFinal, WindowIds::WINDOW_KINGCHAMPIONLAYER, "", 8,
                  WindowWalk::argumentFor, finalEvening)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, kingWarRecords, WindowIds::WINDOW_KINGCOMBATLOGLAYER, "Last 16")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, kingWarShop, WindowIds::WINDOW_KINGCOMBATSHOPLAYER, "Royal Shop")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, timedEvents, WindowIds::WINDOW_WONDERFUL, "Events")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, timedEventDetail, WindowIds::WINDOW_WONDERFUL_PANE, "All steps")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, timedEventSteps, WindowIds::WINDOW_WONDERFUL_PARTICULAR,
                  "Event details")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, rankings, WindowIds::WINDOW_SPANRANKLAYER, "Combat power")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, mines, WindowIds::WINDOW_MINERALLAYER, "Battle log")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, heroes, WindowIds::WINDOW_PARTNERLIST, "Alliance")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, hero, WindowIds::WINDOW_PARTNER, "Attributes")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, fate, WindowIds::WINDOW_ROLEFATELAYER, "Sworn partners")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
/// The hero window as the campaign map gives it back: on the role-talent tree.
Value onTheTree(int id) {
  const auto record = WindowWalk::argumentFor(id).as<Ref<ComposeDate>>();
  record->openType = ComposeDate::ROLETALENTUPLEVEL_TYPE;
  return record;
}
BENCHMARK_CAPTURE(openWindow, heroTree, WindowIds::WINDOW_PARTNER, "Attributes", 8, onTheTree)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(openWindow, life, WindowIds::WINDOW_LIFE, "Stone pouch")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, lifeBag, WindowIds::WINDOW_LIFEBAG, "Feed")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, lifeShop, WindowIds::WINDOW_SHOP_LIFE, "Stones")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, lifeGamble, WindowIds::WINDOW_LIFEGAMEBLE, "20000")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, climb, WindowIds::WINDOW_CLIMBLAYER, "Ranks")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, canyon, WindowIds::WINDOW_CANYON, "Free throw")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(openWindow, expeditionChoice, WindowIds::WINDOW_BURNINGEXPENTERLAYER,
                  "Beyond the Gates")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, expedition, WindowIds::WINDOW_BURNINGEXPEDITION, "Caravan")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, timeRift, WindowIds::WINDOW_TIMERIFT, "Teams")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, challenges, WindowIds::WINDOW_CHALLENGE_CLASSIFICATION, "Challenges")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, dailyTrials, WindowIds::WINDOW_CHALLENGE, "Enter")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, bossOfTheDay, WindowIds::WINDOW_BOSSCHALLENGE, "Tomorrow")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, guildCamp, WindowIds::WINDOW_GUILD_MERCENARY, "Stationed:")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, growthFund, WindowIds::WINDOW_GROWTHFUND, "Still to come:")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, homecoming, WindowIds::WINDOW_PLAYERRETURN, "Homecoming")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(openWindow, inviteCode, WindowIds::WINDOW_ACCOUNTS_LAYER, "Your invite code")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, giftCode, WindowIds::WINDOW_GIFTBAG_LAYER, "Type your gift code")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, bugReport, WindowIds::WINDOW_BUG_LAYER, "Tell us what went wrong")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, newbieBook, WindowIds::WINDOW_COLLECTION_LAYER, "Rewards:")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, strategyGuide, WindowIds::WINDOW_STRATEGY_LAYER, "攻  略")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, investmentFund, WindowIds::WINDOW_RISKCAPITAL_LAYER, "It costs")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The recharge offers, running before the player enters.
const Setting rechargeOffers{.beforeEntry = [](Journey& journey) {
  journey.sandbox.game->act("recharge.vip", {});
  journey.sandbox.game->act("recharge.gifts", {});
}};
BENCHMARK_CAPTURE(openWindow, vipRechargeEvent, WindowIds::WINDOW_VIPREWARDLAYER, "$2.99", 8,
                  WindowWalk::argumentFor, rechargeOffers)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, weekGift, WindowIds::WINDOW_MONTH_GIFT_LAYER, "Recharge 100", 8,
                  WindowWalk::argumentFor, rechargeOffers)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The timed shops, opened for the player once in.
const Setting timedShops{.afterEntry = [](Journey& journey) {
  journey.sandbox.game->act("discount.start", {"10", "85", "1", "50", "3"});
  journey.sandbox.game->act("goldshop.start", {"86400", "22", "5", "30", "23", "3", "80"});
  journey.sandbox.game->act("market.open", {"86400", "101"});
  journey.wait(1);
}};
BENCHMARK_CAPTURE(openWindow, blackMarket, WindowIds::WINDOW_MARKET_LAYER, "Costs", 8,
                  WindowWalk::argumentFor, timedShops)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, discountHub, WindowIds::WINDOW_SHOP_DISCOUNTLIST, "Days recharged", 8,
                  WindowWalk::argumentFor, timedShops)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, discountTier, WindowIds::WINDOW_SHOP_DISCOUNT, "Elixir", 8,
                  WindowWalk::argumentFor, timedShops)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, goldShop, WindowIds::WINDOW_GLODSHOP, "Elixir", 8,
                  WindowWalk::argumentFor, timedShops)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The trading gacha, which the sandbox tells at entry, and the gold group of the sheet.
BENCHMARK_CAPTURE(openWindow, tradingGachaHub, WindowIds::WINDOW_TRADINGGACHAPANE, "Traders' Fair")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, tradingGacha, WindowIds::WINDOW_TRADINGGACHA, "Star Crystal")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, tradingGachaRanks, WindowIds::WINDOW_TRADINGGAHCARANK, "My points")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, goldGroup, WindowIds::WINDOW_GOLDGROUP, "a seat at the golden table")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The prize wheel, which the veteran's server runs from each entry.
BENCHMARK_CAPTURE(openWindow, prizeWheel, WindowIds::WINDOW_TURNTABLE, "Jackpot:")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
