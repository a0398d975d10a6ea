#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/heroes/SpellData.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/AwakenPaneLayer.h"
#include "ui/partner/AwakenSucessPane.h"
#include "ui/partner/PartnerDropPane.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/PartnerSpellPane.h"
#include "ui/partner/PartnerWidgets.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/partner/SpellTexts.h"
#include "ui/prompts/PlayerStarTip.h"
#include "ui/prompts/UpgradeQuality.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/heroes/PartnerPropPane.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::partner::PartnerListLayer;
using ui::partner::RoleIconCell;
namespace request = sandbox::request;

constexpr int brannoc = 101;
constexpr int maelis = 102;
/// He guards as Brannoc does, and the veteran has raised him far enough to awaken.
constexpr int aldous = 6;
constexpr int ysolt = 105;
constexpr int soulOfYsolt = 3105;
/// Her soul stones come from Boar Thicket, level 4 of the campaign.
constexpr int dagna = 110;

class Heroes : public testing::Test, public Journey {
 protected:
  Heroes() { ui::partner::PartnerListLayer::LastPostion = 0; }

  Ref<ui::hall::MenuLayer> menu() const { return findAll<ui::hall::MenuLayer>(stage.get()).at(0); }

  bool heroesDot() const {
    for (const auto& button : menu()->buttons()) {
      if (button->windId() == WindowIds::WINDOW_PARTNERLIST) return button->hasTalent();
    }
    return false;
  }

  void openMenu() {
    wait(0.5);
    if (menu()->isOpen()) return;
    tapPicture("hall/menu2");
    wait(0.5);
  }

  /// Menu → Heroes, opening the menu first if it is closed.
  void openHeroes() {
    openMenu();
    tapPicture("hall/1");
    waitUntil([&] { return list() != nullptr; });
    wait(0.5);
  }

  Ref<PartnerListLayer> list() const {
    const auto shown = findAll<PartnerListLayer>(stage.get());
    return shown.empty() ? nullptr : shown[0];
  }

  std::vector<Ref<RoleIconCell>> cells() const {
    auto all = list()->playerList()->cells();
    const auto& more = list()->notOwnedList()->cells();
    all.insert(all.end(), more.begin(), more.end());
    return all;
  }

  Ref<RoleIconCell> cellOf(int roleId) const {
    for (const auto& cell : cells()) {
      if (cell->role()->RoleId == roleId) return cell;
    }
    throw Error("the list shows no hero {}", roleId);
  }

  /// Taps the close button of the window shown.
  void closeWindow() {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    for (const auto& button : findAll<GameImageButton>(pane)) {
      if (button->parent() == Ref<Sprite>(pane) && button->url().empty()) {
        stage.tap(button);
        wait(1);
        return;
      }
    }
    throw Error("the window has no close button");
  }

  int windowShown() const {
    const auto windows = Global::windowMgr();
    return windows->isOen ? windows->currentAction : 0;
  }

  /// Taps the label of a level, which names its chapter too.
  void tapLevel(std::string_view name) {
    for (const auto& label : findAll<GameLabel>(stage.get())) {
      if (label->text().find(name) != std::string::npos) return tap(Ref<DisplayObject>(label));
    }
    throw Error("no level \"{}\" is shown", name);
  }

  bool sourcesShown() const { return !findAll<ui::partner::PartnerDropPane>(stage.get()).empty(); }

  void openSourcesOf(int roleId) {
    tap("Horde");
    wait(0.5);
    stage.tap(cellOf(roleId)->globalBounds().center());
    waitUntil([&] { return sourcesShown(); });
    wait(0.5);
  }

  Ref<ui::partner::PartnerLayer> heroWindow() const {
    const auto shown = findAll<ui::partner::PartnerLayer>(stage.get());
    return shown.empty() ? nullptr : shown[0];
  }

  /// The hero window's combat score.
  std::string scoreShown() const {
    for (const auto& label : findAll<TitleLabel>(heroWindow())) {
      if (label->parent() == Ref<Sprite>(heroWindow())) return label->value();
    }
    throw Error("the hero window shows no score");
  }

  /// Menu → Heroes → the hero, among those of the Alliance.
  void openHero(int roleId) {
    openHeroes();
    tap("Alliance");
    wait(0.5);
    stage.tap(cellOf(roleId)->globalBounds().center());
    waitUntil([&] { return heroWindow() != nullptr; });
    wait(1);
  }

  /// What the sandbox has changed of a hero, the client hears of at its next entry.
  void enterAgain() {
    quit();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
  }

  Ref<Role> hero(int roleId) const { return Global::roleMgr()->getRoleById(roleId); }

  bool revealShown() const { return !findAll<PartnerRewardEffect>(stage.get()).empty(); }

  /// How many requests R the sandbox has read from the client on its connection.
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
};

TEST_F(Heroes, ANewcomerSummonsAHeroWhoseSoulStonesAreComplete) {
  enterAsNewcomer();
  openMenu();
  sandbox.game->act("heroes.give", {std::to_string(soulOfYsolt), "10"});
  sandbox.game->act("heroes.wealth", {"10000", "0"});
  waitUntil([&] { return Global::bagMgr()->getItemCountById(soulOfYsolt) == 10; });
  waitUntil([&] { return heroesDot(); });

  openHeroes();
  EXPECT_TRUE(shows("All"));
  ASSERT_FALSE(list()->playerList()->cells().empty());
  const auto first = list()->playerList()->cells().front();
  EXPECT_EQ(first->role()->RoleId, ysolt);
  EXPECT_TRUE(shows("Summon now"));

  // The summons is confirmed twice while the server is slow to read it: it goes once.
  stage.tap(first->globalBounds().center());
  waitFor("Summoning this hero costs 10000 silver. Summon?");
  sandbox.game->delayMillis = 2000;
  tap("OK");
  wait(0.3);
  stage.tap(cellOf(ysolt)->globalBounds().center());
  waitFor("Summoning this hero costs 10000 silver. Summon?");
  tap("OK");
  sandbox.game->delayMillis = 0;
  waitUntil([&] { return revealShown(); });
  EXPECT_TRUE(Global::roleMgr()->getRoleById(ysolt));
  EXPECT_FALSE(shows("You have this hero already."));
  EXPECT_EQ(player()->Money, 0);
  wait(2);
  tap("OK");
  waitUntil([&] { return !revealShown(); });
  EXPECT_FALSE(shows("You have this hero already."));
  // The grids were rebuilt when the hero came: Ysolt is owned now.
  EXPECT_TRUE(cellOf(ysolt)->isGet());

  tap("Horde");
  wait(0.5);
  for (const auto& cell : cells())
    EXPECT_EQ(cell->role()->Model->Faction, 2) << cell->role()->RoleId.value();

  // Dagna is short of stones: her sources, of which the newcomer has passed none.
  openSourcesOf(dagna);
  EXPECT_TRUE(shows("You have 0"));
  tapLevel("Boar Thicket");
  waitFor("Pass this level first.");
  EXPECT_TRUE(sourcesShown());
  tap("Return");
  waitUntil([&] { return !sourcesShown(); });

  // Once it is passed, the level leads to the map, and the map back to the list.
  closeWindow();
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  waitFor(Lang::GM_PassLevels());
  type(0, "5");
  tap(Lang::GM_PassLevels());
  waitUntil([&] { return player()->MaxNormalDungeonId == 5; });
  closeWindow();
  openHeroes();
  openSourcesOf(dagna);
  tapLevel("Boar Thicket");
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_LEVELLAYER; });
  EXPECT_FALSE(sourcesShown());
  wait(1);
  closeWindow();
  waitUntil([&] { return list() != nullptr; });

  // The gamble, and back.
  openSourcesOf(dagna);
  tap("Summon");
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_GAMEBLEPARTNER; });
  wait(1);
  closeWindow();
  waitUntil([&] { return list() != nullptr; });

  // An owned hero opens the hero window, which closes back to the list, and that to the hall.
  tap("All");
  wait(0.5);
  stage.tap(cellOf(ysolt)->globalBounds().center());
  waitUntil([&] { return heroWindow() != nullptr; });
  EXPECT_EQ(heroWindow()->record()->role->RoleId, ysolt);
  wait(1);
  closeWindow();
  waitUntil([&] { return list() != nullptr; });
  closeWindow();
  waitUntil([&] { return list() == nullptr; });
  EXPECT_FALSE(Global::windowMgr()->isOen);
}

TEST_F(Heroes, AVeteranEvolvesAHeroAndRaisesItsStars) {
  enterAsVeteran();
  sandbox.game->act("heroes.fill", {"101"});
  // His own stones are short of the step's four: wandering souls make up the rest.
  sandbox.game->act("heroes.give", {"3101", "-4"});
  sandbox.game->act("heroes.give", {"5", "10"});
  waitUntil([&] { return !hero(brannoc)->haveEmptyEquip(); });
  openHero(brannoc);
  const auto window = heroWindow();
  EXPECT_TRUE(window->evolutionButton()->glows());
  // Tapped twice while the server is slow to read it: it goes once.
  sandbox.game->delayMillis = 1500;
  tap(window->evolutionButton()->button());
  tap(window->evolutionButton()->button());
  waitUntil([&] { return !findAll<ui::prompts::UpgradeQuality>(stage.get()).empty(); });
  wait(2);
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<request::PartnerUpgradeQuality>(), 1);
  EXPECT_EQ(hero(brannoc)->QualityLevel, 2);
  EXPECT_TRUE(hero(brannoc)->haveEmptyEquip());
  EXPECT_FALSE(window->evolutionButton()->glows());
  EXPECT_FALSE(shows("This hero cannot evolve."));
  stage.tap(Point{12, 12});
  wait(0.5);
  // The slots are empty again: a second evolution is refused with a word, and sends nothing.
  tap(window->evolutionButton()->button());
  waitFor("Fill all six slots first.");
  EXPECT_EQ(heard<request::PartnerUpgradeQuality>(), 1);

  tap(window->starButton());
  waitFor("Your hero's own soul stones are short: Wandering Souls make up the rest. Go on?");
  tap("OK");
  waitUntil([&] { return hero(brannoc)->StarExp == 1; });
  tap(window->starButton());
  wait(1);
  EXPECT_FALSE(shows("Your hero's own soul stones are short"));
  waitUntil([&] { return hero(brannoc)->StarExp == 2; });

  // At the tenth step the next makes a star, for silver.
  closeWindow();
  closeWindow();
  sandbox.game->act("heroes.set", {"101", "20", "2", "10", "2"});
  enterAgain();
  openHero(brannoc);
  EXPECT_EQ(heroWindow()->starButton()->label(), "Star up");
  tap(heroWindow()->starButton());
  waitFor("The next star costs 6K silver. Raise it?");
  tap("OK");
  waitUntil([&] { return !findAll<ui::prompts::PlayerStarTip>(stage.get()).empty(); });
  EXPECT_EQ(hero(brannoc)->StarLevel, 3);
  EXPECT_EQ(hero(brannoc)->StarExp, 0);
}

TEST_F(Heroes, TheVeteranWhoHasEveryHeroFindsNoneStillToBeSummoned) {
  enterAsVeteran();
  openHeroes();
  std::vector<int> owned;
  for (const auto& cell : list()->playerList()->cells()) owned.push_back(cell->role()->RoleId);
  EXPECT_EQ(owned.size(), SheetPartnerInfoData::getDatas().size());
  for (const auto& cell : list()->notOwnedList()->cells())
    ADD_FAILURE() << "still to be summoned: " << cell->role()->RoleId.value() << " "
                  << cell->role()->Model->Name;
}

TEST_F(Heroes, AVeteranAwakensAHeroWhoMeetsEveryCondition) {
  enterAsVeteran();
  sandbox.game->act("heroes.set", {"101", "90", "5", "0", "11"});
  sandbox.game->act("heroes.set", {"102", "89", "5", "0", "11"});
  enterAgain();

  openHero(maelis);
  tap(heroWindow()->awakenButton());
  waitFor("Awakening");
  tap("Awaken");
  waitFor("The hero must reach level 90 first.");
  // Her relic comes from the last elite level, which the veteran has not reached.
  tap("Find relics");
  waitFor("That level is not open yet.");
  for (const auto& button : findAll<GameImageButton>(stage.get())) {
    if (button->packPart() == "close") stage.tap(button);
  }
  waitUntil([&] { return findAll<ui::partner::AwakenPaneLayer>(stage.get()).empty(); });
  closeWindow();
  closeWindow();

  openHero(brannoc);
  tap(heroWindow()->awakenButton());
  waitFor("Awakening");
  tap("Find relics");
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_LEVELLAYER; });
  wait(1);
  closeWindow();
  waitUntil([&] { return heroWindow() != nullptr; });
  EXPECT_EQ(heroWindow()->record()->role->RoleId, brannoc);
  wait(1);

  tap(heroWindow()->awakenButton());
  waitFor("Awakening");
  sandbox.game->delayMillis = 1500;
  tap("Awaken");
  tap("Awaken");
  waitUntil([&] { return !findAll<ui::partner::AwakenSucessPane>(stage.get()).empty(); });
  wait(2);
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<request::PartnerAwaken>(), 1);
  EXPECT_TRUE(hero(brannoc)->isawaken());
  EXPECT_FALSE(heroWindow()->awakenButton());
  EXPECT_EQ(Global::bagMgr()->getItemCountById(400), 0);
}

TEST_F(Heroes, TheVeteransAldousIsReadyToAwakenAndAwakens) {
  enterAsVeteran();
  openHero(aldous);
  tap(heroWindow()->awakenButton());
  waitFor("Awakening");
  tap("Awaken");
  waitUntil([&] { return !findAll<ui::partner::AwakenSucessPane>(stage.get()).empty(); });
  EXPECT_TRUE(hero(aldous)->isawaken());
  EXPECT_EQ(Global::bagMgr()->getItemCountById(400), 0);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(3201), 0);
}

TEST_F(Heroes, AVeteranRaisesSpellsWithPointsAndBuysMoreWhenNoneIsLeft) {
  enterAsVeteran();
  openHero(brannoc);
  sandbox.game->delayMillis = 1500;
  tap("Spells");
  const auto pane = [&] {
    return refCast<ui::partner::PartnerSpellPane>(heroWindow()->rightPane());
  };
  ASSERT_TRUE(pane());
  // Until the points are known, a level-up is not offered.
  tapPicture("images/levelup_bt");
  waitUntil([&] { return shows("Spell points:"); });
  wait(2);
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<request::PartnerUpgradeSpell>(), 0);
  EXPECT_FALSE(shows("Buy 10 spell points"));
  const int points = pane()->pointCount();
  EXPECT_EQ(points, 20);
  const int level = hero(brannoc)->SpellLevels.at(0);
  tapPicture("images/levelup_bt");
  waitUntil([&] { return pane()->pointCount() == points - 1; });
  EXPECT_EQ(hero(brannoc)->SpellLevels.at(0), level + 1);

  sandbox.game->act("heroes.points", {"1"});
  tapPicture("images/levelup_bt");
  waitUntil([&] { return pane()->pointCount() == 0; });
  EXPECT_TRUE(pane()->hasBuyButton());
  EXPECT_TRUE(shows("till a point"));
  // Bought twice while the server is slow to read it: it goes once.
  tapPicture("images/levelup_bt");
  waitFor("Buy 10 spell points for 20 gold?");
  sandbox.game->delayMillis = 4000;
  tap("OK");
  wait(0.3);
  tap(Lang::Buy());
  waitFor("Buy 10 spell points for 20 gold?");
  tap("OK");
  waitUntil([&] { return pane()->pointCount() == 10; });
  wait(2);
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<request::BuySpellPoint>(), 1);
  EXPECT_EQ(player()->SpellPointBuyNum, 1);
  EXPECT_EQ(player()->Gold, 12'000 - 20);

  // A point comes every five minutes.
  wait(300);
  EXPECT_EQ(pane()->pointCount(), 11);

  // A level-up answered after the player turned to the attributes still counts, and shows nothing
  // there: back on the spells, the next level-up is taken.
  const int late = hero(brannoc)->SpellLevels.at(0);
  sandbox.game->delayMillis = 1500;
  const int score = hero(brannoc)->CombatScore;
  tapPicture("images/levelup_bt");
  tap(Lang::Attribute());
  ASSERT_TRUE(refCast<PartnerPropPane>(heroWindow()->rightPane()));
  ASSERT_EQ(hero(brannoc)->SpellLevels.at(0), late);
  waitUntil([&] { return hero(brannoc)->SpellLevels.at(0) == late + 1; });
  sandbox.game->delayMillis = 0;
  wait(0.5);
  EXPECT_EQ(player()->SpellPoint, 10);
  const auto spell = SheetSpellData::findByPK(hero(brannoc)->Model->spell(1));
  ASSERT_TRUE(spell);
  EXPECT_FALSE(shows(ui::partner::levelPromptText(*spell))) << "the level-up's prompt";
  EXPECT_TRUE(refCast<PartnerPropPane>(heroWindow()->rightPane()));
  // The window, still on the hero, shows the score that the spell raised.
  EXPECT_GT(hero(brannoc)->CombatScore, score);
  EXPECT_EQ(scoreShown(), std::to_string(hero(brannoc)->CombatScore.value()));
  tap("Spells");
  waitUntil([&] { return pane() && pane()->pointCount() == 10; });
  tapPicture("images/levelup_bt");
  waitUntil([&] { return hero(brannoc)->SpellLevels.at(0) == late + 2; });
  EXPECT_EQ(pane()->pointCount(), 9);

  // A slot as high as its hero allows refuses to rise, and says why.
  const auto before = hero(brannoc);
  const auto first = SpellData::getSpellList(before).at(0);
  const int highest = before->Level - (first.maxUpdataLevel() - first.level());
  sandbox.game->act(
      "heroes.set",
      {"101", std::to_string(highest), std::to_string(before->StarLevel.value()),
       std::to_string(before->StarExp.value()), std::to_string(before->QualityLevel.value())});
  closeWindow();
  closeWindow();
  enterAgain();
  openHero(brannoc);
  tap("Spells");
  waitUntil([&] { return shows("Spell points:"); });
  const int raised = heard<request::PartnerUpgradeSpell>();
  tapPicture("images/levelup_bt");
  waitFor(Lang::RoleMaxSpell());
  wait(1);
  EXPECT_EQ(heard<request::PartnerUpgradeSpell>(), raised);
}

}  // namespace
}  // namespace pelor::test
