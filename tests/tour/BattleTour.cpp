#include <algorithm>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/DataManager.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/model/EventLog.h"
#include "tests/tour/Tour.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combat/PlayerSpellPane.h"
#include "ui/guide/DramaLayer.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpManager.h"
#include "ui/guild/combat/GuildDungeonCell.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/battle/GuildAnimationOpen.h"
#include "ui/scene/battle/GuildCombatUI.h"
#include "ui/scene/battle/LadderteamUI.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using namespace Enums;

/// Moments of real fights of the veteran's band against the sandbox: the cover while a fight is
/// set up, the melee, the button to the next wave with the loot of the first, and an ultimate.
class BattleTour : public testing::TestWithParam<int>, public Journey {
 protected:
  BattleTour() : Journey(GetParam()) {}

  static Ref<CombatScene> scene() {
    const auto director = Global::sceneMgr();
    return director ? refCast<CombatScene>(director->combatScene()) : nullptr;
  }

  void ask(int kind, int level = 0, Value arg = {}) {
    const auto entry = make<EnterCombatBase>(kind, level, std::move(arg));
    Global::sceneMgr()->get_combat(entry);
  }

  bool isFighting() const {
    const auto simulator = Global::localCombatMgr();
    return simulator && simulator->isCombating() && !CombatLoading::loading();
  }

  void picture(std::string_view name) { saveTourPicture(stage, name); }
};

TEST_P(BattleTour, MomentsOfAnArenaFight) {
  enterAsVeteran();
  ask(SceneType_Arena, 0, 3);
  waitUntil([] { return CombatLoading::loading() != nullptr && scene() != nullptr; });
  picture("battle-cover");
  waitUntil([&] { return isFighting(); });
  wait(4);
  picture("battle-melee");
}

// The opening fight's first spoken line, which holds the fight as the newcomer's band walks in: the
// whole band stands on the screen, the back row clear of the shield button.
TEST_P(BattleTour, TheOpeningsFirstDialogue) {
  sandbox.game->world.introducesNewcomers = true;
  enterAsNewcomer();
  waitUntil([&] { return shows("They are through the gate!"); });
  // Until the line is typed out.
  wait(2.5);
  picture("battle-opening");
}

// As the opening's first dialogue begins, its band comes in at once over the hero cards, which
// slide away beneath it for half a second.
TEST_P(BattleTour, TheOpeningsFirstDialogueAsItsBandComesIn) {
  sandbox.game->world.introducesNewcomers = true;
  enterAsNewcomer();
  waitUntil([&] { return !findAll<ui::guide::DramaLayer>(stage.get()).empty(); });
  wait(0.15);
  picture("battle-opening-band-comes-in");
}

TEST_P(BattleTour, TheWayToTheNextWave) {
  enterAsVeteran();
  Global::vornCombatMgr()->AddSpeed(5);
  ask(SceneType_Dungeon, sandbox::firstCampaignLevel());
  waitUntil([] {
    const auto battle = scene();
    return battle && battle->passButton() && battle->passButton()->parent() == battle;
  });
  wait(0.6);
  picture("battle-next-wave");
  // The scroll to the second wave, early and as it ends, while the band walks after it.
  scene()->passButton()->dispatch(Event::Triggered);
  wait(1.2);
  picture("battle-advance");
  wait(3);
  picture("battle-advance-end");
}

// The guide's step at the first wave's end of the first campaign fight: its pointer meets Next wave
// from the right, clear of the button's arrows and of its words.
TEST_P(BattleTour, TheGuideAtTheNextWave) {
  enterAsVeteran();
  // The step of Next wave.
  player()->NewbieGuideStep = SheetHelpData::findByActionId(21)->ID - 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  Global::vornCombatMgr()->AddSpeed(5);
  ask(SceneType_Dungeon, sandbox::firstCampaignLevel());
  waitUntil([] {
    const auto battle = scene();
    return battle && battle->passButton() && battle->passButton()->parent() == battle;
  });
  wait(1);
  picture("battle-next-wave-guide");
  ASSERT_TRUE(guide->pane() && guide->pane()->arrow());
  // As drawn: the pointer's hit area round its point is bare.
  const Rect pointer = findAll<MovieClip>(guide->pane()->arrow()).at(0)->boundsIn(*stage.get());
  // The button's two arrows within its picture, 120 by 134, and as far as they bob, 12.
  const Rect picture = findAll<MovieClip>(scene()->passButton()).at(0)->boundsIn(*stage.get());
  const double scale = picture.height / 134;
  const Rect arrows{picture.x + 24 * scale, picture.y + 34 * scale, 84 * scale, 52 * scale};
  EXPECT_TRUE(pointer.intersection(arrows).isEmpty());
}

// A hero of the band looses its ultimate in the fen, the second chapter's ground.
TEST_P(BattleTour, AnUltimateInTheFen) {
  enterAsVeteran();
  ask(SceneType_Dungeon, 9);
  Ref<ui::combat::PlayerSpellIcon> armed;
  waitUntil([&] {
    const auto battle = scene();
    const auto& overlay = battle ? battle->uiLayer() : nullptr;
    if (!overlay || overlay->numChildren() == 0) return false;
    // The band fills its rage over the first waves: on to the next each time.
    if (battle->passButton() && battle->passButton()->parent() == battle)
      battle->passButton()->dispatch(Event::Triggered);
    const auto hud = refCast<ui::combat::CombatUILayer>(overlay->childAt(0));
    for (const auto& button : hud->spellPane()->buttons()) {
      if (button->isArmed()) armed = button;
    }
    return armed != nullptr;
  });
  stage.tap(armed->globalBounds().center());
  waitUntil([&] { return armed->ud()->mp() < armed->ud()->maxMp; });
  wait(0.5);
  picture("battle-ultimate");
}

// The last wave of the hardest Trial of Wisdom, its four monsters of the strongest kind, which
// only the veteran's strongest five reach: the whole wave stands on the screen as it meets them.
TEST_P(BattleTour, TheHardestTrialsLastWave) {
  enterAsVeteran();
  const auto& townsfolk = sandbox.game->world.characters;
  const auto veteran = std::ranges::find_if(townsfolk, [&](const auto& entry) {
    return entry.first.first == sandbox::World::veteranServer &&
           entry.second->player->Name == player()->Name;
  });
  ASSERT_NE(veteran, townsfolk.end());
  const auto& record = *veteran->second->player;
  auto& lineUp = record.CombatConfig[CombatConfigType_Level]->EnabledRoles;
  lineUp.clear();
  for (const auto& id : record.LadderTeamList.front()->Roles) lineUp.push_back(id.value());
  ask(SceneType_Exp, 31103, 4);
  for (int won = 0; won < 2; ++won) {
    waitUntil([] { return scene() && scene()->passButton() && scene()->passButton()->stage(); });
    wait(0.5);
    scene()->passButton()->dispatch(Event::Triggered);
    wait(1);
  }
  // The scroll to the wave, and the band's walk to it.
  wait(5);
  picture("battle-last-wave");
  int foes = 0;
  for (const auto& unit : findAll<SceneUnit>(stage.get())) {
    if (!unit->stage() || !unit->visible()) continue;
    foes += unit->facesLeft();
    const Rect drawn = unit->globalBounds();
    EXPECT_GE(drawn.x, 0) << unit->roleTextureId();
    EXPECT_LE(drawn.right(), stage.get()->width()) << unit->roleTextureId();
  }
  EXPECT_EQ(foes, 4);
}

// The first wave of the hardest Trial of Wisdom as the veteran's first five win it: the fallen
// monsters lie where they fell, on the screen.
TEST_P(BattleTour, TheHardestTrialsFirstWave) {
  enterAsVeteran();
  ask(SceneType_Exp, 31103, 4);
  waitUntil([] { return scene() && scene()->passButton() && scene()->passButton()->stage(); });
  wait(0.5);
  picture("battle-trial-first-wave");
  int foes = 0;
  for (const auto& unit : findAll<SceneUnit>(stage.get())) {
    if (!unit->stage() || !unit->visible()) continue;
    foes += unit->facesLeft();
    const Rect drawn = unit->globalBounds();
    EXPECT_GE(drawn.x, 0) << unit->roleTextureId();
    EXPECT_LE(drawn.right(), stage.get()->width()) << unit->roleTextureId();
  }
  EXPECT_EQ(foes, 3);
}

// A boss of the daily challenges, with its header over the field.
TEST_P(BattleTour, ABossChallenge) {
  enterAsVeteran();
  ask(SceneType_DeathLord, 31009, 1);
  waitUntil([&] { return Global::sceneMgr()->sceneType() == SceneType_DeathLord && isFighting(); });
  wait(3);
  picture("battle-boss");
}

// The Deep Boar, who shares Old Tusk's figure, drawn at its size: the largest of his fight, his
// boars beside him, and the whole of him on the screen as they meet the band.
TEST_P(BattleTour, TheDeepBoar) {
  enterAsVeteran();
  sandbox.game->act("challenges.boss", {"10"});
  ask(SceneType_AbyssalBeasts, 31010, 1);
  waitUntil(
      [&] { return Global::sceneMgr()->sceneType() == SceneType_AbyssalBeasts && isFighting(); });
  wait(3);
  picture("battle-deep-boar");
  double beast = 0;
  double largestBoar = 0;
  for (const auto& unit : findAll<SceneUnit>(stage.get())) {
    if (!unit->stage() || !unit->visible() || !unit->facesLeft()) continue;
    const Rect drawn = unit->globalBounds();
    EXPECT_GE(drawn.x, 0) << unit->roleTextureId();
    EXPECT_LE(drawn.right(), stage.get()->width()) << unit->roleTextureId();
    EXPECT_GE(drawn.y, 0) << unit->roleTextureId();
    if (unit->unitData()->roleId == 6162) {
      beast = drawn.height;
    } else {
      largestBoar = std::max(largestBoar, drawn.height);
    }
  }
  EXPECT_GT(beast, largestBoar);
}

// The Ice Dragon is drawn in the blue of ice, where the drake whose figure she shares is green.
TEST_P(BattleTour, TheIceDragon) {
  enterAsVeteran();
  sandbox.game->act("challenges.boss", {"11"});
  ask(SceneType_IceDragon, 31011, 1);
  waitUntil([&] { return Global::sceneMgr()->sceneType() == SceneType_IceDragon && isFighting(); });
  wait(3);
  picture("battle-ice-dragon");
  const Bitmap shown = stage.picture();
  const double pixels = shown.width() / stage->width();
  int blue = 0;
  int green = 0;
  int olive = 0;
  bool seen = false;
  for (const auto& unit : findAll<SceneUnit>(stage.get())) {
    if (!unit->stage() || !unit->visible() || unit->unitData()->roleId != 6164) continue;
    seen = true;
    const Rect drawn = unit->globalBounds().intersection({0, 0, stage->width(), stage->height()});
    for (int y = static_cast<int>(drawn.y * pixels); y < static_cast<int>(drawn.bottom() * pixels);
         ++y) {
      for (int x = static_cast<int>(drawn.x * pixels); x < static_cast<int>(drawn.right() * pixels);
           ++x) {
        const Rgba pixel = shown.pixel(x, y);
        if (pixel.green > pixel.red + 40 && pixel.green > pixel.blue + 40) ++green;
        if (pixel.blue > pixel.red + 40 && pixel.blue > pixel.green + 20) ++blue;
        if (pixel.red > pixel.blue + 50 && pixel.green > pixel.blue + 50) ++olive;
      }
    }
  }
  ASSERT_TRUE(seen);
  // Nearly nothing of her is green: her tongue stays red, where a turn of every hue made it green.
  EXPECT_GT(blue, 100 * green) << blue << " blue and " << green << " green";
  EXPECT_GT(blue, 100 * olive) << blue << " blue and " << olive << " olive";
}

// A stage of the expedition, on its own ground.
TEST_P(BattleTour, AnExpeditionStage) {
  enterAsVeteran();
  ask(SceneType_BurningExpedition);
  waitUntil([&] {
    return Global::sceneMgr()->sceneType() == SceneType_BurningExpedition && isFighting();
  });
  wait(3);
  picture("battle-expedition");
}

// The replay of the arena fight just fought, with its title and both players.
TEST_P(BattleTour, AnArenaReplay) {
  enterAsVeteran();
  Global::vornCombatMgr()->AddSpeed(5);
  ask(SceneType_Arena, 0, 3);
  waitUntil([] {
    const auto data = Global::dataMgr();
    const auto simulator = Global::localCombatMgr();
    return data && !data->ArenaMsgs().empty() && (!simulator || !simulator->isCombating());
  });
  Global::vornCombatMgr()->AddSpeed(1);
  ask(SceneType_ArenaVideo, 0, Global::dataMgr()->ArenaMsgs().front()->VideoId.value());
  waitUntil(
      [&] { return Global::sceneMgr()->sceneType() == SceneType_ArenaVideo && isFighting(); });
  wait(3);
  picture("battle-arena-replay");
}

// A fight of the team ladder, with both players' heads, names and ladder points over the field,
// each whole on the screen.
TEST_P(BattleTour, ALadderFight) {
  enterAsVeteran();
  ask(SceneType_Ladderteam, 0, 0);
  waitUntil(
      [&] { return Global::sceneMgr()->sceneType() == SceneType_Ladderteam && isFighting(); });
  wait(3);
  picture("battle-ladder");
  const auto overlays = findAll<LadderteamUI>(stage.get());
  ASSERT_EQ(overlays.size(), 1u);
  const auto labels = findAll<GameLabel>(overlays.front());
  EXPECT_GE(labels.size(), 4u);
  for (const auto& label : labels) {
    const Rect bounds = label->globalBounds();
    EXPECT_GE(bounds.x, 0) << label->text();
    EXPECT_LE(bounds.right(), stage->width()) << label->text();
  }
}

// The guild dungeon's relay: the team on the field, the queue, the boss and what is left of it.
TEST_P(BattleTour, TheGuildDungeonsRelay) {
  // Tuesday evening, before the fight of 21:00.
  const std::int64_t now = sandbox.game->world.nowMillis();
  LocalTime at = LocalTime::fromMillis(now).at(20);
  while (at.toMillis() <= now || at.weekday() != 2) ++at.day;
  sandbox.game->advance(std::chrono::milliseconds(at.toMillis() - now));
  enterAsVeteran();
  sandbox.game->act("guilddungeon.phase", {"1"});
  sandbox.game->act("guilddungeon.register", {"1"});
  sandbox.game->act("guilddungeon.register", {"1"});
  sandbox.game->act("guilddungeon.phase", {"2"});
  // The guild's dungeons, by the town's menu and the guild, as a member finds them.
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
  tap(Lang::Dungon());
  Ref<ui::guild::GuildDungeonCell> vault;
  waitUntil([&] {
    for (const auto& cell : findAll<ui::guild::GuildDungeonCell>(stage.get())) {
      if (cell->item() && cell->item()->DungeonSheet->ID == 1 && cell->button()->visible())
        vault = cell;
    }
    return vault != nullptr;
  });
  stage.tap(vault->button()->globalBounds().center());
  // The band walks in from the left and fights: none of its heroes passes under the relay's words.
  std::set<std::string> covered;
  const auto watch = [&] {
    for (const auto& overlay : findAll<GuildCombatUI>(stage.get())) {
      for (const auto& words : findAll<TitleLabel>(overlay)) {
        for (const auto& unit : findAll<SceneUnit>(stage.get())) {
          if (!unit->unitData() || unit->unitData()->combatCamp != 1 || !unit->roleMC()) continue;
          const Rect body = unit->roleMC()->globalBounds();
          if (!body.intersection(words->globalBounds()).isEmpty())
            covered.insert(words->title() + " over " + unit->unitData()->name);
        }
      }
    }
    return Global::sceneMgr()->sceneType() == SceneType_Guild && isFighting();
  };
  waitUntil(watch);
  const auto fighting = runtime.clock().millisSinceStart();
  waitUntil([&] { return !watch() || runtime.clock().millisSinceStart() - fighting >= 3000; });
  EXPECT_THAT(covered, testing::IsEmpty());
  picture("battle-guild-relay");
  EventLog halls{Global::sceneMgr(), {GameEvent::ENTER_HALL}};

  // Between two fights the gate closes over the whole screen and counts down to the next.
  Ref<GuildAnimationOpen> gate;
  waitUntil([&] {
    gate = refCast<GuildAnimationOpen>(CombatLoading::loading());
    return gate && gate->countdown() >= 0;
  });
  picture("battle-guild-relay-gate");
  const Rect doors = gate->doors()->boundsIn(*gate);
  EXPECT_LE(doors.y, 0);
  EXPECT_GE(doors.bottom(), gate->height());
  ASSERT_TRUE(gate->caption());
  const Rect caption = gate->caption()->boundsIn(*gate);
  EXPECT_GE(caption.y, 0);
  EXPECT_LE(caption.bottom(), gate->height());
  // The caption's picture, its words written to its right edge, reaches the number, so that no
  // more than a blank stands between "Starting in" and the count.
  ASSERT_TRUE(gate->number());
  const Rect number = gate->number()->boundsIn(*gate);
  EXPECT_NEAR(caption.right(), number.x, 2);
  // So on every screen from 1:1 to 21:9 too, where the gate stands centred on the screen's height
  // and the caption as far below its top.
  for (const double screen : {800.0, 600.0, 500.0, 450.0, 337.0}) {
    SCOPED_TRACE(screen);
    const double top = (screen - doors.height) / 2;
    EXPECT_LE(top, 0);
    EXPECT_GE(top + doors.height, screen);
    const double captionTop = top + caption.y - doors.y;
    EXPECT_GE(captionTop, 0);
    EXPECT_LE(captionTop + caption.height, screen);
  }

  // One tap on the door leaves the relay for the guild's dungeons, over the town again. The
  // town is not built between the relay's fights, under the gate that the next fight replaces.
  waitUntil([&] { return isFighting(); });
  EXPECT_THAT(halls.take(), testing::IsEmpty());
  const auto buttons = findAll<GameImageButton>(stage.get());
  const auto door = std::ranges::find(buttons, "combat/exit", &GameImageButton::url);
  ASSERT_NE(door, buttons.end());
  stage.tap((*door)->globalBounds().center());
  waitUntil([&] {
    return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_GUILDCOMBATLAYER) && !scene();
  });
  EXPECT_THAT(halls.take(), testing::ElementsAre("enter_Hall"));
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
