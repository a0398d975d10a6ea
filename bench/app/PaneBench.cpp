/*
 * Measures what it costs to pop a pane up over its window and to keep it there unmoved. Each
 * `Pane` record tells which window to open, how to build the pane, which text proves that it is
 * shown, and which clock or world it needs. `openPane` and `paneAtRest` both take such a record
 * through a journey in a fixed order: clock, entry, world, GL device, window, pane. The first
 * closes the pane and pops it up anew in each iteration, while the second leaves it up and hands
 * the loop to `framesAtRest`. The records hold functions, not finished panes, as registration
 * comes before there is a stage or a player.
 */
#include <chrono>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/app/AtRest.h"
#include "bench/support/Allocations.h"
#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "engine/base/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/render/TextureTally.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"
#include "tests/support/ui/Finder.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/climb/ClimbRankPane.h"
#include "ui/expedition/NumberRunRandom.h"
#include "ui/guild/DispatchedPane.h"
#include "ui/guild/GuildApplyPane.h"
#include "ui/guild/GuildContributePane.h"
#include "ui/guild/GuildGivePane.h"
#include "ui/guild/combat/GuildBagPane.h"
#include "ui/guild/combat/GuildRecordPane.h"
#include "ui/kingwar/BuyItemContent.h"
#include "ui/kingwar/KingChampionPane.h"
#include "ui/kingwar/KingCombatFlowerRank.h"
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"
#include "ui/kingwar/KingCombatRankRewardPane.h"
#include "ui/kingwar/KingCombatRulePane.h"
#include "ui/kingwar/KingCombatSendFlowerPane.h"
#include "ui/kingwar/KingCombatShopCell.h"
#include "ui/kingwar/KingCombatShopLayer.h"
#include "ui/kingwar/MySupportLayer.h"
#include "ui/mines/MineralMsgPane.h"
#include "ui/mines/MineralRolePane.h"
#include "ui/mines/MineralRulePane.h"
#include "ui/mines/MineralStealPane.h"
#include "ui/mines/MineralToop.h"
#include "ui/mines/MyMineralPane.h"
#include "ui/pvp/ArenaLogPane.h"
#include "ui/pvp/ArenaRankPane.h"
#include "ui/pvp/ArenaRulePane.h"
#include "ui/pvp/DefendDetailPane.h"
#include "ui/pvp/HistoryTopScore.h"
#include "ui/pvp/LadderRankPane.h"
#include "ui/pvp/LadderRewardPane.h"
#include "ui/ranks/SpanRankRulePane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

/// What the renderer holds with the pane shown, to stderr with the programs' output.
void listTextures(const std::string& shown) {
  std::fprintf(stderr, "Live textures with %s:\n", shown.c_str());
  for (const TextureTally::Entry& entry : TextureTally::live()) {
    // The cut is at the first comma from position 60 on, so a long list of pictures ends at a
    // whole name. With no comma there, `find` gives `npos` and `substr` keeps the full name.
    const std::string name = entry.name.substr(0, entry.name.find(',', 60));
    std::fprintf(stderr, "  %6.2f MB  %4d x %-4d  %s\n",
                 static_cast<double>(entry.bytes) / kMegabyte, entry.width, entry.height,
                 name.empty() ? "unnamed" : name.c_str());
  }
}

/// A pop-up of a window, as the button that shows it makes it, and the text that its first frame
/// must show (none for one that shows only pictures).
struct Pane {
  // Heads the texture listing; the benchmark's own name comes from the macro, not from here.
  const char* label;
  // The window must be open before `make` runs, as some panes take their data from its cells or
  // from what its manager holds.
  int windowId;
  // Called anew for each showing, so no iteration reuses a pane that was removed. A plain function
  // pointer, so a lambda given here can't capture anything.
  Ref<DisplayObject> (*make)();
  // A function and not a string, so that the text is looked up during the run, after the entry,
  // and not while the records are initialised.
  std::string (*shows)();
  /// Shown as the one tooltip over its dark layer, rather than as a modal pop-up.
  bool isTooltip = false;
  /// The clocks and the sandbox's world for what the pane shows: before and after the entry.
  void (*beforeEntry)(Journey&) = nullptr;
  // For changes that need the player to be in the game already, such as `qualify`; it runs before
  // the window opens, so the window is built from the changed world.
  void (*afterEntry)(Journey&) = nullptr;
};

/// Pops up a pane over the window that shows it, from the call to its first frame through the GL
/// device, its pictures cached by a first showing: the same targets as a window's. A pane that
/// asks the server has the sandbox's answer within that frame, as the same thread serves it.
void openPane(benchmark::State& state, const Pane& pane) {
  Journey journey;
  // The clock has to be set before the entry for the player to enter at that time.
  if (pane.beforeEntry) pane.beforeEntry(journey);
  journey.enterAsVeteran();
  if (pane.afterEntry) pane.afterEntry(journey);
  // Draws once through the GL device, which then takes every frame.
  journey.stage.picture();
  // The window is opened, given a second and drawn before anything is noted, so that its own
  // textures and heap fall into the baseline and not into the pane's rise.
  Global::windowMgr()->open(pane.windowId, WindowWalk::argumentFor(pane.windowId));
  journey.wait(1);
  journey.stage->render();
  // Listed here and again with the pane up: what the second listing has beyond the first came with
  // the pane.
  listTextures(fmt::format("window {}", pane.windowId));
  // Forgets the peak of the entry and of the window's opening, which may have been higher than the
  // pane's.
  TextureTally::resetPeak();
  const std::size_t before = TextureTally::liveBytes();
  const std::size_t heap = bench::heapBytes();
  const auto popUp = [&] {
    const auto shown = pane.make();
    if (pane.isTooltip) {
      Global::windowMgr()->toopTip(shown);
    } else {
      Global::windowMgr()->popUp(shown);
    }
  };
  // This untimed showing fills the caches, so the memory figures are those of a first showing and
  // the times below those of later ones.
  popUp();
  journey.wait(1);
  journey.stage->render();
  // Both sizes become doubles before the subtraction: as unsigned numbers, a fall from 30 MB to 28
  // MB would wrap to a huge rise and not give -2.
  state.counters["textures_rise_mb"] =
      (static_cast<double>(TextureTally::liveBytes()) - static_cast<double>(before)) / kMegabyte;
  listTextures(pane.label);
  // Read before the loop, so it covers the first showing alone. It is a total, with the window's
  // textures in it, unlike the rise above.
  state.counters["textures_peak_mb"] = static_cast<double>(TextureTally::peakBytes()) / kMegabyte;
  state.counters["heap_rise_mb"] =
      (static_cast<double>(bench::heapBytes()) - static_cast<double>(heap)) / kMegabyte;
  // The loop must start with the window alone, or its first iteration would put a second pane over
  // this one.
  PopUpManager::removeAllPopUp();
  journey.wait(1);

  // Fetched once, outside the timed part.
  const std::string text = pane.shows();
  double ownCpu = 0;
  double wall = 0;
  int count = 0;
  for (auto _ : state) {
    // This thread's clock takes in the sandbox's answers, which are served on the same thread, but
    // not what a graphics driver does on threads of its own; the wall clock shows any wait for
    // those.
    const double cpu = bench::threadMillis();
    const double start = bench::wallMillis();
    popUp();
    // Settling comes before the frame is advanced and drawn, so that an answer the pane asked for
    // is in the picture that the text check looks at.
    journey.runtime.settle();
    journey.stage.advanceFrames();
    journey.stage->render();
    const double took = bench::wallMillis() - start;
    // The library wants seconds: 12 ms on the wall is reported as 0.012.
    state.SetIterationTime(took / 1e3);
    ownCpu += bench::threadMillis() - cpu;
    wall += took;
    ++count;
    // Looked for after both clocks are read, so the search costs the figures nothing. An empty
    // text, as from `nothing`, turns the check off.
    if (!text.empty() && !test::shows(text)) {
      // `SkipWithError` only marks the run as failed and doesn't leave the loop, hence the
      // `break`. As `count` has already gone up, the divisions below never meet a zero on this
      // path.
      state.SkipWithError(("the first frame lacked \"" + text + "\"").c_str());
      break;
    }
    // Closing the pane and the half second after it lie outside the time reported, and bring the
    // stage back to the bare window for the next iteration.
    PopUpManager::removeAllPopUp();
    journey.wait(0.5);
  }
  bench::describe(state, "a pane popped up over its window to its first frame, assets cached",
                  {"own_cpu_ms <= 16", "wall_ms <= 16", "textures_peak_mb <= 64",
                   "textures_rise_mb <= 8", "heap_rise_mb"});
  // Means over the iterations, so one slow showing among 30 is spread: 46 ms once and 10 ms for
  // the other 29 gives 11.2 ms.
  state.counters["own_cpu_ms"] = ownCpu / count;
  state.counters["wall_ms"] = wall / count;
}

/// Frames of a pane shown over its window, two seconds after it popped up, while nothing happens.
void paneAtRest(benchmark::State& state, const Pane& pane) {
  // The same order of steps as in `openPane`, but the pane is made once and stays up until the
  // journey ends.
  Journey journey;
  if (pane.beforeEntry) pane.beforeEntry(journey);
  journey.enterAsVeteran();
  if (pane.afterEntry) pane.afterEntry(journey);
  journey.stage.picture();
  Global::windowMgr()->open(pane.windowId, WindowWalk::argumentFor(pane.windowId));
  journey.wait(1);
  const auto shown = pane.make();
  if (pane.isTooltip) {
    Global::windowMgr()->toopTip(shown);
  } else {
    Global::windowMgr()->popUp(shown);
  }
  journey.wait(2);
  // Draws what the two seconds changed, so that the first measured frame doesn't bear that cost.
  journey.stage->render();
  framesAtRest(state, journey, "a frame of a pane at rest over its window, own CPU");
}

// Stands in for `shows` where a pane has no text to look for, as the pointer is called without a
// null check.
std::string nothing() {
  return {};
}

/// A townsperson's defence as the arena's heads show it: four heroes and an empty slot.
Ref<DisplayObject> defence() {
  const auto rival = make<ArenaPlayerDB>();
  rival->Name = "Bench Rival";
  rival->Level = 40;
  rival->RoleId = 1;
  rival->Rank = 9;
  rival->CombatPower = 52000;
  RecordList<FormationRoleData> lineUp;
  // Role 0 is the empty slot, put second so that the pane has a gap between heroes to lay out. It
  // gets the same level, stars and quality as the others.
  for (const int role : {101, 0, 102, 103, 104}) {
    const auto entry = lineUp.emplace_back(make<FormationRoleData>());
    entry->RoleId = role;
    entry->Level = 40;
    entry->StarLevel = 3;
    entry->Quality = 2;
    // One hero of the four is awakened, so both states are drawn.
    entry->IsAwaken = role == 102 ? 1 : 0;
  }
  return make<ui::pvp::DefendDetailPane>(rival, lineUp);
}

// Gives panes that need no arguments a function of the type that `Pane::make` wants; those with
// arguments use a lambda or a function of their own.
template <class T>
Ref<DisplayObject> plain() {
  return make<T>();
}

const Pane climbRanks{"climbRanks", WindowIds::WINDOW_CLIMBLAYER, plain<ui::climb::ClimbRankPane>,
                      Lang::Arena_HeroPane};
// The trailing `true` in this and other records sends the pane through `toopTip` and not `popUp`.
const Pane reels{
    "reels", WindowIds::WINDOW_TIMERIFT,
    []() -> Ref<DisplayObject> { return make<ui::expedition::NumberRunRandom>(48250); }, nothing,
    true};
const Pane arenaRanks{"arenaRanks", WindowIds::WINDOW_ARENALAYER, plain<ui::pvp::ArenaRankPane>,
                      Lang::Arena_HeroPane};
const Pane arenaRules{"arenaRules", WindowIds::WINDOW_ARENALAYER,
                      []() -> Ref<DisplayObject> { return make<ui::pvp::ArenaRulePane>(12); },
                      Lang::Arena_Rules};
const Pane arenaLog{"arenaLog", WindowIds::WINDOW_ARENALAYER, plain<ui::pvp::ArenaLogPane>,
                    Lang::Arena_FightLog};
// The text looked for is part of the name that `defence` gives the rival, so it comes from the
// record built here and not from the language table.
const Pane arenaDefence{"arenaDefence", WindowIds::WINDOW_ARENALAYER, defence,
                        [] { return std::string("Rival"); }, true};
const Pane bestRank{
    "bestRank", WindowIds::WINDOW_ARENALAYER,
    []() -> Ref<DisplayObject> { return make<ui::pvp::HistoryTopScore>(9, 12, 30); },
    Lang::Arena_PreviousBestRank};
const Pane ladderRanks{"ladderRanks", WindowIds::WINDOW_LADDERTEAMLAYER,
                       plain<ui::pvp::LadderRankPane>, Lang::LadderRank};
// The same class as in `arenaLog`, built with another argument, so it is expected to show the same
// heading.
const Pane ladderLog{"ladderLog", WindowIds::WINDOW_LADDERTEAMLAYER,
                     []() -> Ref<DisplayObject> {
                       return make<ui::pvp::ArenaLogPane>(ui::pvp::ArenaLogPane::LadderLog);
                     },
                     Lang::Arena_FightLog};
const Pane ladderTiers{"ladderTiers", WindowIds::WINDOW_LADDERTEAMLAYER,
                       plain<ui::pvp::LadderRewardPane>, Lang::Bonus_Desc};

const Pane guildSupply{"guildSupply", WindowIds::WINDOW_GUILD_LAYER,
                       plain<ui::guild::GuildGivePane>, Lang::Guild_Supply};
const Pane guildStorehouse{"guildStorehouse", WindowIds::WINDOW_GUILD_LAYER,
                           plain<ui::guild::GuildBagPane>, Lang::Guild_Spoils_Use};
const Pane guildRecords{"guildRecords", WindowIds::WINDOW_GUILD_LAYER,
                        plain<ui::guild::GuildRecordPane>, Lang::Distribution_Records};

const Pane guildApplications{"guildApplications", WindowIds::WINDOW_GUILD_LAYER,
                             plain<ui::guild::GuildApplyPane>, Lang::Guild_Apply};
const Pane guildContribution{"guildContribution", WindowIds::WINDOW_GUILD_LAYER,
                             plain<ui::guild::GuildContributePane>, nothing, true};
const Pane guildCampPicker{"guildCampPicker", WindowIds::WINDOW_GUILD_MERCENARY,
                           plain<ui::guild::DispatchedPane>, Lang::Sent_Mercenary};

const Pane kingWarRules{"kingWarRules", WindowIds::WINDOW_KINGCOMBATLAYER,
                        plain<ui::kingwar::KingCombatRulePane>, Lang::KingCombatRule};
const Pane kingWarTeams{"kingWarTeams", WindowIds::WINDOW_KINGCOMBATLAYER,
                        plain<ui::kingwar::KingChampionPane>, Lang::KingCombatFormationMsg};
const Pane kingWarRankRewards{"kingWarRankRewards", WindowIds::WINDOW_HEGEMONYLAYER,
                              plain<ui::kingwar::KingCombatRankRewardPane>,
                              Lang::KingCombatRewardDesc};
const Pane kingWarFlowerRanks{"kingWarFlowerRanks", WindowIds::WINDOW_HEGEMONYLAYER,
                              plain<ui::kingwar::KingCombatFlowerRank>,
                              Lang::KingCombatPlayerGetFlowerRank};
const Pane kingWarSupports{"kingWarSupports", WindowIds::WINDOW_HEGEMONYLAYER,
                           plain<ui::kingwar::MySupportLayer>, Lang::KingCombatSendFlowerLog};

/// The clocks at a time of January 2030 (UTC).
void at(Journey& journey, int day, int hour, int minute = 0) {
  using namespace std::chrono;
  // Milliseconds since 1970, without any local time zone: day 24 at 12:00 gives 1895486400000.
  const auto time = sys_days(year(2030) / January / day) + hours(hour) + minutes(minute);
  journey.runtime.clock().setWallMillis(
      duration_cast<milliseconds>(time.time_since_epoch()).count());
}

/// The player comes through the auditions into the 32, which it can only before their first bouts.
void qualify(Journey& journey) {
  // Goes straight to the sandbox's game, not through a window, so no screen has to be walked to
  // get there.
  journey.sandbox.game->act("kingwar.qualify", {});
}

/// A pair of the first stage's upper half while it takes flowers, as a tap on its node opens it.
const Pane kingWarFlowers{"kingWarFlowers",
                          WindowIds::WINDOW_HEGEMONYLAYER,
                          []() -> Ref<DisplayObject> {
                            // Asked of the manager at each showing, once the window is up. The
                            // clock is at noon on the 24th from before the entry, which leaves
                            // `qualify` its time before the first bouts.
                            return make<ui::kingwar::KingCombatSendFlowerPane>(
                                Global::kingcombatMgr()->getCombatPlayer(32, 1));
                          },
                          Lang::KingCombatSendFlowerMsg,
                          true,
                          [](Journey& journey) { at(journey, 24, 12); },
                          qualify};
/// The player's own pair once its bouts are fought, as a tap on its node opens it.
const Pane kingWarPairRecords{"kingWarPairRecords",
                              WindowIds::WINDOW_HEGEMONYLAYER,
                              []() -> Ref<DisplayObject> {
                                // The player has a pair of its own here only because `qualify`
                                // brought it into the 32.
                                return make<ui::kingwar::KingCombatPlayerCombatLayer>(
                                    Global::kingcombatMgr()->getSelfCombatInfoByType(32));
                              },
                              Lang::KingCombatCombatLogTitle,
                              true,
                              [](Journey& journey) { at(journey, 24, 12); },
                              [](Journey& journey) {
                                // The order matters: the player qualifies while it is still noon,
                                // and only then does the clock go on to 20:30, past the bouts. The
                                // other way round, the qualifying would come too late.
                                qualify(journey);
                                at(journey, 24, 20, 30);
                              }};
/// The score goods of the war shop during its sales, as a tap on their cell opens them.
const Pane kingWarBuy{
    "kingWarBuy",
    WindowIds::WINDOW_KINGCOMBATSHOPLAYER,
    []() -> Ref<DisplayObject> {
      // Searches the live stage, so the shop's window must be open with at least two cells, as the
      // second one's goods are taken. The search runs within `make` and so counts in the pane's
      // time.
      const auto cells = findAll<ui::kingwar::KingCombatShopCell>(Ref<Stage>(&Stage::current()));
      return make<ui::kingwar::BuyItemContent>(cells.at(1)->goods(), Callback<void()>{});
    },
    Lang::Goods_buy,
    true,
    [](Journey& journey) { at(journey, 25, 10); }};

/// The heroes of the first occupied mine of the page shown, as its detail shows them.
Ref<DisplayObject> occupiers() {
  for (const auto& mine : Global::mineralMgr()->mineralList()) {
    // A mine may have no occupier, so the pointer is tested before its heroes are; one whose
    // occupier lists no heroes is passed over too.
    if (mine->OccupationPlayer && !mine->OccupationPlayer->RoleInfo.empty())
      return make<ui::mines::MineralRolePane>(mine);
  }
  // Ends the run with an error, so that a pane without heroes is never measured as if it were the
  // real one.
  throw Error("no mine of the page is occupied");
}

/// The first mine of the page shown, as a tap on its node opens it.
Ref<DisplayObject> firstMine() {
  return make<ui::mines::MineralToop>(Global::mineralMgr()->mineralList().at(0));
}

const Pane mine{"mine", WindowIds::WINDOW_MINERALLAYER, firstMine, Lang::Mineral_Earnings};
const Pane mineOccupiers{"mineOccupiers", WindowIds::WINDOW_MINERALLAYER, occupiers, nothing, true};
const Pane ownMines{"ownMines", WindowIds::WINDOW_MINERALLAYER, plain<ui::mines::MyMineralPane>,
                    Lang::Mineral_slave_info};
const Pane mineSteals{"mineSteals", WindowIds::WINDOW_MINERALLAYER,
                      plain<ui::mines::MineralStealPane>, Lang::Mineral_SlaveTitle};
const Pane minesLog{"minesLog", WindowIds::WINDOW_MINERALLAYER, plain<ui::mines::MineralMsgPane>,
                    Lang::Mineral_MsgTitle, true};
const Pane minesRules{"minesRules", WindowIds::WINDOW_MINERALLAYER,
                      plain<ui::mines::MineralRulePane>, Lang::Mineral_FightRule, true};

const Pane rankingsRules{"rankingsRules", WindowIds::WINDOW_SPANRANKLAYER,
                         plain<ui::ranks::SpanRankRulePane>, Lang::SpankRankRuleTitle, true};

// Manual time makes the library report what `SetIterationTime` was given, without the closing and
// the waiting. The fixed count of 30 keeps it from running the function again and again, journey
// and all, to find a count.
#define PANE_BENCHMARK(name, pane)        \
  BENCHMARK_CAPTURE(openPane, name, pane) \
      ->Name("openPane/" #name)           \
      ->Iterations(30)                    \
      ->UseManualTime()                   \
      ->Unit(benchmark::kMillisecond)

// The panes with the most rows, figures and icons, at rest.
#define PANE_AT_REST(name, pane)            \
  BENCHMARK_CAPTURE(paneAtRest, name, pane) \
      ->Name("paneAtRest/" #name)           \
      ->Iterations(300)                     \
      ->Unit(benchmark::kMillisecond)

// 300 frames are five seconds of play. `framesAtRest` then takes sorted entry 150 as the median
// and entry 297 as the 99th percentile, so two frames may be slower than that without showing in
// the figure.
PANE_AT_REST(arenaRanks, arenaRanks);
PANE_AT_REST(arenaDefence, arenaDefence);
PANE_AT_REST(ladderRanks, ladderRanks);
PANE_AT_REST(guildStorehouse, guildStorehouse);
PANE_AT_REST(kingWarTeams, kingWarTeams);
PANE_AT_REST(kingWarFlowerRanks, kingWarFlowerRanks);
PANE_AT_REST(mineOccupiers, mineOccupiers);

// A new record needs a line here to be run at all; the first argument becomes the name after
// `openPane/`, the second is the record.
PANE_BENCHMARK(climbRanks, climbRanks);
PANE_BENCHMARK(reels, reels);
PANE_BENCHMARK(arenaRanks, arenaRanks);
PANE_BENCHMARK(arenaRules, arenaRules);
PANE_BENCHMARK(arenaLog, arenaLog);
PANE_BENCHMARK(arenaDefence, arenaDefence);
PANE_BENCHMARK(bestRank, bestRank);
PANE_BENCHMARK(ladderRanks, ladderRanks);
PANE_BENCHMARK(ladderLog, ladderLog);
PANE_BENCHMARK(ladderTiers, ladderTiers);
PANE_BENCHMARK(guildSupply, guildSupply);
PANE_BENCHMARK(guildStorehouse, guildStorehouse);
PANE_BENCHMARK(guildRecords, guildRecords);
PANE_BENCHMARK(guildApplications, guildApplications);
PANE_BENCHMARK(guildContribution, guildContribution);
PANE_BENCHMARK(guildCampPicker, guildCampPicker);
PANE_BENCHMARK(kingWarRules, kingWarRules);
PANE_BENCHMARK(kingWarTeams, kingWarTeams);
PANE_BENCHMARK(kingWarRankRewards, kingWarRankRewards);
PANE_BENCHMARK(kingWarFlowerRanks, kingWarFlowerRanks);
PANE_BENCHMARK(kingWarSupports, kingWarSupports);
PANE_BENCHMARK(kingWarFlowers, kingWarFlowers);
PANE_BENCHMARK(kingWarPairRecords, kingWarPairRecords);
PANE_BENCHMARK(kingWarBuy, kingWarBuy);
PANE_BENCHMARK(mine, mine);
PANE_BENCHMARK(mineOccupiers, mineOccupiers);
PANE_BENCHMARK(ownMines, ownMines);
PANE_BENCHMARK(mineSteals, mineSteals);
PANE_BENCHMARK(minesLog, minesLog);
PANE_BENCHMARK(minesRules, minesRules);
PANE_BENCHMARK(rankingsRules, rankingsRules);

}  // namespace
}  // namespace pelor::test
