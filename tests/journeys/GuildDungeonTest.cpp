#include <algorithm>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/CombinedName.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "ui/combatend/GuildCombatPane.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/combat/GuildCombatLayer.h"
#include "ui/guild/combat/GuildDungeonCell.h"
#include "ui/guild/combat/GuildDungeonTip.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/scene/battle/GuildCombatUI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/rewards/GuildSettlementPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

namespace request = sandbox::request;
using namespace ui::guild;

constexpr int vault = 1;
constexpr int archive = 3;

/// The veteran, chairman of a guild of level 2, at its dungeons.
class GuildDungeon : public testing::Test, public Journey {
 protected:
  /// Moves the server's clock on to the next such weekday and hour of the local calendar, before
  /// the client enters and takes its time from it.
  void clockTo(int weekday, int hour) {
    const std::int64_t now = sandbox.game->world.nowMillis();
    LocalTime at = LocalTime::fromMillis(now).at(hour);
    while (at.toMillis() <= now || at.weekday() != weekday) ++at.day;
    sandbox.game->advance(std::chrono::milliseconds(at.toMillis() - now));
  }

  void act(const std::string& name, const std::string& argument) {
    sandbox.game->act(name, {argument});
    wait(0.5);
  }

  /// The guild slot of the town's menu, opening the menu first if it is closed.
  void tapGuildSlot() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/8");
    wait(1);
  }

  /// From the town: the guild slot, then the dungeon button.
  Ref<GuildCombatLayer> openDungeons() {
    tapGuildSlot();
    tap(Lang::Dungon());
    wait(1);
    return shown<GuildCombatLayer>();
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  Ref<GuildDungeonCell> cell(int id) const {
    for (const auto& cell : findAll<GuildDungeonCell>(stage.get())) {
      if (cell->item() && cell->item()->DungeonSheet->ID == id) return cell;
    }
    return nullptr;
  }

  /// What the dungeon's cell offers: its button's label, or "" without one.
  std::string action(int id) const {
    const auto button = cell(id)->button();
    return button->visible() ? button->label() : "";
  }

  /// Registers the first five heroes of the formation for the dungeon, and waits for 176 again.
  void registerTeam(int id) {
    tap(cell(id)->button());
    waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
    wait(0.5);
    // Registering closes the dungeons behind the formation: the guild window takes their place.
    EXPECT_FALSE(shown<GuildCombatLayer>());
    EXPECT_EQ(Global::windowMgr()->currentAction, WindowIds::WINDOW_GUILD_LAYER);
    const auto formation = shown<ui::formation::FormationLayer>();
    if (std::ranges::none_of(formation->slots(),
                             [](const auto& slot) { return slot != nullptr; })) {
      const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
      for (std::size_t i = 0; i < std::min<std::size_t>(5, heroes.size()); ++i) {
        tap(heroes[i]);
        wait(0.3);
      }
    }
    tap(formation->startButton());
    waitUntil([&] { return shown<GuildCombatLayer>() != nullptr; });
    wait(1);
  }
};

TEST_F(GuildDungeon, AMemberRegistersInspiresRecallsAndRegistersAgain) {
  clockTo(2, 10);  // Tuesday 10:00
  enterAsVeteran();
  act("guilddungeon.phase", "1");
  EXPECT_EQ(Global::dataMgr()->guildDungeonState(), 1);
  act("guilddungeon.leaveout", std::to_string(archive));

  // The town's guild slot plays its marker; so does the guild's dungeon button.
  const auto plays = [](const Ref<DisplayObject>& root, std::string_view clip) {
    return std::ranges::count(findAll<MovieClip>(root), clip, &MovieClip::symName) > 0;
  };
  if (std::ranges::count(findAll<GameImageButton>(stage.get()), "hall/menu2",
                         &GameImageButton::url) > 0) {
    tapPicture("hall/menu2");
    wait(0.5);
  }
  const auto slots = findAll<ui::hall::MenuImageButton>(stage.get());
  const auto slot =
      std::ranges::find(slots, WindowIds::WINDOW_GUILD_LAYER, &ui::hall::MenuImageButton::windId);
  ASSERT_NE(slot, slots.end());
  EXPECT_TRUE(plays(*slot, "ghts"));
  tapGuildSlot();
  const auto guild = shown<GuildLayer>();
  ASSERT_TRUE(guild);
  const auto dungeonButton = findAll<GameButton>(guild);
  EXPECT_TRUE(std::ranges::any_of(dungeonButton, [](const auto& b) {
    return b->label() == Lang::Dungon() && b->promptIcon();
  }));
  EXPECT_TRUE(plays(guild, "fbts"));
  tap(Lang::Dungon());
  wait(1);
  auto window = shown<GuildCombatLayer>();
  ASSERT_TRUE(window);
  EXPECT_EQ(heard<request::RequestGuildLevelInfor>(), 1);
  EXPECT_TRUE(shows(Lang::Tuesday() + "21:00"));
  EXPECT_TRUE(shows(Lang::Tuesday() + "4:00-21:00"));
  EXPECT_EQ(cell(vault)->status()->text(), Lang::sighUpTeam() + "0");
  EXPECT_EQ(action(vault), Lang::Register_Combat());
  EXPECT_EQ(cell(2)->status()->text(), Common::Substitute(Lang::Open_Guild_Level(), 5));
  EXPECT_FALSE(cell(2)->button()->isEnabled());
  EXPECT_EQ(action(archive), "") << "the server sent no record";
  // The window lists the dungeons as the sheet does, each opening at a guild level no lower than
  // the one before it.
  auto cells = findAll<GuildDungeonCell>(window);
  std::ranges::sort(cells, {}, [](const auto& c) { return c->localToGlobal({}).x; });
  std::vector<int> guildLevels;
  for (const auto& c : cells) guildLevels.push_back(c->item()->DungeonSheet->NeedGuildLevel);
  EXPECT_TRUE(std::ranges::is_sorted(guildLevels)) << testing::PrintToString(guildLevels);

  // The vault's tooltip: its level reached, its drops, no team yet.
  tap(cell(vault)->picture());
  wait(0.5);
  auto tip = shown<GuildDungeonTip>();
  ASSERT_TRUE(tip);
  // The level line is green, the guild's level being reached.
  const auto levels = findAll<GameLabel>(tip);
  const auto line =
      std::ranges::find(levels, Common::Substitute(Lang::Open_Guild_Level1(), 1), &GameLabel::text);
  ASSERT_NE(line, levels.end());
  EXPECT_EQ((*line)->color(), 0x00FF00U);
  EXPECT_EQ(findAll<TriggeredIcon>(tip).size(), 8u);
  EXPECT_FALSE(shows(Lang::MyTeam()));
  tap(findAll<GameImageButton>(tip).back());
  wait(0.5);

  registerTeam(vault);
  EXPECT_EQ(heard<request::ApplyGuildCombat>(), 1);
  EXPECT_EQ(action(vault), Lang::Recall_Team());
  EXPECT_EQ(cell(vault)->status()->text(), Lang::sighUpTeam() + "1");

  // A townsperson registers too.
  act("guilddungeon.register", std::to_string(vault));
  EXPECT_EQ(cell(vault)->status()->text(), Lang::sighUpTeam() + "2");

  // A double tap inspires once, and the cooldown counts down on the button.
  window = shown<GuildCombatLayer>();
  tap(window->inspireButton());
  tap(window->inspireButton());
  wait(0.5);
  EXPECT_EQ(heard<request::GuildDungeonInspire>(), 1);
  EXPECT_EQ(window->boost()->value(), "1%");
  EXPECT_THAT(window->inspireButton()->label(), testing::StartsWith("00:5"));
  tap(window->inspireButton());
  EXPECT_TRUE(shows(Lang::InspirCDTime()));
  EXPECT_EQ(heard<request::GuildDungeonInspire>(), 1);

  // The tooltip has the team now; then the team goes home and comes again.
  tap(cell(vault)->picture());
  wait(0.5);
  tip = shown<GuildDungeonTip>();
  EXPECT_TRUE(shows(Lang::MyTeam()));
  EXPECT_FALSE(findAll<RoleIcon>(tip).empty());
  tap(findAll<GameImageButton>(tip).back());
  wait(0.5);
  tap(cell(vault)->button());
  tap("OK");
  wait(0.5);
  EXPECT_EQ(heard<request::RecallGuildCombatRoles>(), 1);
  EXPECT_EQ(action(vault), Lang::Register_Combat());
  registerTeam(vault);
  EXPECT_EQ(heard<request::ApplyGuildCombat>(), 2);
  EXPECT_EQ(action(vault), Lang::Recall_Team());

  // The window opened again counts on from the server's cooldown, and when it ends offers the
  // inspiration again, which a tap buys.
  window = shown<GuildCombatLayer>();
  EXPECT_EQ(window->boost()->value(), "1%");
  EXPECT_THAT(window->inspireButton()->label(), testing::StartsWith("00:"));
  wait(60);
  EXPECT_EQ(window->inspireButton()->label(), Lang::GuildInspire());
  tap(window->inspireButton());
  wait(0.5);
  EXPECT_EQ(heard<request::GuildDungeonInspire>(), 2);
  EXPECT_EQ(window->boost()->value(), "2%");

  tap(shown<GuildCombatLayer>()->windowClose());
  wait(1);
  EXPECT_GE(heard<request::CancelUpdateGuildLevelInfos>(), 1);
  EXPECT_TRUE(shown<GuildLayer>());
  EXPECT_FALSE(shown<GuildCombatLayer>());
}

TEST_F(GuildDungeon, TheFightIsWatchedAndItsEndOffersTheResults) {
  clockTo(2, 20);  // Tuesday 20:00
  enterAsVeteran();
  act("guilddungeon.phase", "1");
  openDungeons();
  registerTeam(vault);
  // A townsperson registers after the veteran: the relay holds both teams, the veteran's first.
  act("guilddungeon.register", std::to_string(vault));
  tap(shown<GuildCombatLayer>()->windowClose());
  wait(1);
  tap(shown<GuildLayer>()->windowClose());
  wait(1);

  // 21:00: the fight begins while the dungeons are open.
  openDungeons();
  act("guilddungeon.phase", "2");
  EXPECT_EQ(action(vault), Lang::Watch_Combat());
  // No team registered for the archive: it is not fought, and its card counts down to the next
  // registration with no fight to watch and no results.
  EXPECT_EQ(action(archive), "");
  EXPECT_TRUE(cell(archive)->countdown()->visible());
  tap(cell(vault)->button());
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Guild; });
  EXPECT_EQ(heard<request::RegisterGuildLevel>(), 1);
  // Both levels of the vault, then the relay's pane with the settlement. The fallen keepers'
  // boxes count up on the fight's spoils: the first level's six, then the second's ten after them.
  // The veteran's band takes both, so the townsperson's never fights: both stay in the relay.
  int spoils = 0;
  std::set<std::string> teamsLeft;
  for (int second = 0; second < 400 && !shown<ui::combatend::GuildCombatPane>(); ++second) {
    wait(1);
    const auto overlay = shown<GuildCombatUI>();
    if (!overlay) continue;
    if (overlay->spoils()) spoils = std::max(spoils, std::stoi(overlay->spoils()->value()));
    for (const auto& pair : findAll<TitleLabel>(overlay)) {
      if (pair->title() == Lang::RemainPlayer()) teamsLeft.insert(pair->value());
    }
    EXPECT_EQ(overlay->myPosition(), 1);
  }
  ASSERT_TRUE(shown<ui::combatend::GuildCombatPane>());
  EXPECT_EQ(spoils, 16);
  EXPECT_THAT(teamsLeft, testing::ElementsAre("2"));
  for (int second = 0; second < 30 && !shown<GuildSettlementPane>(); ++second) wait(1);
  ASSERT_TRUE(shown<GuildSettlementPane>());
  // The pane asks for the results as it comes, and the request goes out with the next batch.
  waitUntil([&] { return heard<request::RequestGuildCombatResult>() >= 1; });
  tap(findAll<GameImageButton>(shown<GuildSettlementPane>()).back());
  waitUntil([&] { return shown<GuildCombatLayer>() != nullptr; });
  wait(1);

  // The relay watched to its end is over while the fights last: the card offers its spoils and
  // damage, not the relay again from its start, and the team has gone home.
  EXPECT_EQ(action(vault), Lang::Combat_Count());
  tap(cell(vault)->button());
  wait(1);
  EXPECT_TRUE(shown<GuildSettlementPane>());
  tap(findAll<GameImageButton>(shown<GuildSettlementPane>()).back());
  wait(0.5);
  tap(cell(vault)->picture());
  wait(0.5);
  EXPECT_TRUE(shown<GuildDungeonTip>());
  EXPECT_FALSE(shows(Lang::MyTeam()));
}

TEST_F(GuildDungeon, EachTeamOfTheRelayIsShownFightingInTurn) {
  clockTo(2, 20);  // Tuesday 20:00
  enterAsVeteran();
  act("guilddungeon.phase", "1");
  // A townsperson of level 10 registers one hero first, who hurts Grub before he falls; the
  // veteran's team comes after it.
  auto& visit = sandbox.game->visit();
  sandbox::GuildHall& guild = *sandbox::guildOf(visit);
  const auto townsperson = std::ranges::find_if(guild.members, [&](const auto& member) {
    return !sandbox::characterOf(visit.world, member->Id);
  });
  ASSERT_NE(townsperson, guild.members.end());
  (*townsperson)->Level = 10;
  auto& runs = sandbox::dungeonsOf(visit.world, guild).dungeons;
  const auto run = std::ranges::find(runs, vault, &sandbox::GuildDungeonRun::id);
  ASSERT_NE(run, runs.end());
  run->teams.push_back({.member = (*townsperson)->Id, .roles = {105}});
  openDungeons();
  registerTeam(vault);
  act("guilddungeon.phase", "2");
  tap(cell(vault)->button());
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Guild; });

  // Each fight's overlay names the team that fights it and the teams left in the relay: the
  // townsperson's falls at the first level, which the veteran's then takes, and the second. The
  // boss's bar stands from its first frame as the fight before at the level left the boss.
  std::vector<std::string> fights;
  std::vector<std::string> bars;
  Ref<GuildCombatUI> seen;
  Ref<GuildCombatUI> barSeen;
  for (int tick = 0; tick < 4000 && !shown<ui::combatend::GuildCombatPane>(); ++tick) {
    wait(0.1);
    const auto overlay = shown<GuildCombatUI>();
    if (overlay && overlay != barSeen && overlay->percent() &&
        !overlay->percent()->text().empty()) {
      barSeen = overlay;
      bars.push_back(overlay->percent()->text());
    }
    if (!overlay || overlay == seen) continue;
    seen = overlay;
    std::string left;
    for (const auto& pair : findAll<TitleLabel>(overlay)) {
      if (pair->title() == Lang::RemainPlayer()) left = pair->value();
    }
    const auto labels = findAll<GameLabel>(overlay);
    const bool townspersonFights =
        std::ranges::count(labels,
                           CombinedName::getPlayerName((*townsperson)->Id, (*townsperson)->Name),
                           &GameLabel::text) > 0;
    // The boss plate names the boss of the level fought: each level of the vault has its own.
    std::string boss;
    for (const char* name : {"Grub the Goblin Chief", "Old Tusk"}) {
      if (std::ranges::count(labels, std::string(name), &GameLabel::text) > 0) boss = name;
    }
    fights.push_back(fmt::format("{} of {}, my place {}, against {}",
                                 townspersonFights ? "townsperson" : "me", left,
                                 overlay->myPosition(), boss));
  }
  ASSERT_TRUE(shown<ui::combatend::GuildCombatPane>());
  EXPECT_THAT(fights,
              testing::ElementsAre("townsperson of 2, my place 2, against Grub the Goblin Chief",
                                   "me of 1, my place 1, against Grub the Goblin Chief",
                                   "me of 1, my place 1, against Old Tusk"));
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0], "100%");
  EXPECT_EQ(bars[1], "93%") << "Grub as the townsperson's hero left him";
  EXPECT_EQ(bars[2], "100%") << "Old Tusk, whom no team has fought";
}

TEST_F(GuildDungeon, AfterTheEventAnUnfoughtDungeonCountsDownToTheNextRegistration) {
  clockTo(3, 5);  // Wednesday 05:00
  enterAsVeteran();
  const auto window = openDungeons();
  ASSERT_TRUE(window);
  EXPECT_TRUE(shows(Lang::Thursday() + "21:00"));
  EXPECT_TRUE(cell(archive)->countdown()->visible());
  EXPECT_THAT(cell(archive)->countdown()->text(), testing::StartsWith("22:59:"));
  tap(window->inspireButton());
  EXPECT_TRUE(shows(Lang::UnStartApply()));
  EXPECT_EQ(heard<request::GuildDungeonInspire>(), 0);
}

}  // namespace
}  // namespace pelor::test
