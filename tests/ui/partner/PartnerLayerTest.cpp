/*
 * Drives the hero window through its star, quality, equipment and awakening steps, and measures
 * its layout. The fixture owns Brannoc and Maelis; open() shows Brannoc through a ComposeDate
 * record that the fixture keeps. A test sets the hero's fields or the bag, taps by widget or by
 * label, takes the request that went out and answers it, then settles before reading the hero and
 * the screen. flush() comes before the list of requests is read, so that a request sent twice
 * would be seen there.
 */
#include <gmock/gmock.h>

#include "engine/controls/Label.h"
#include "engine/display/text/TextField.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/AwakenPaneLayer.h"
#include "ui/partner/AwakenSucessPane.h"
#include "ui/partner/ComposeItem.h"
#include "ui/partner/EquipIcon.h"
#include "ui/partner/PartnerDropPane.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerSpellPane.h"
#include "ui/partner/PartnerWidgets.h"
#include "ui/prompts/PlayerStarTip.h"
#include "ui/prompts/UpgradeQuality.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/heroes/PartnerCard.h"
#include "ui/toolkit/heroes/PartnerPropPane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::partner::PartnerLayer;

constexpr int soulOfBrannoc = 3101;
constexpr int wanderingSoul = 5;

class HeroWindow : public testing::Test, public TestUi {
 protected:
  HeroWindow() {
    WindowTable::provide<PartnerLayer>(WindowIds::WINDOW_PARTNER);
    const auto record = newPlayer();
    record->Money = 100'000;
    // Brannoc enters with one star and Maelis with two, both at quality 1. The silver covers the
    // 3K that a star costs below.
    enter(record, {sampleHero(brannoc, 30, 1, 1), sampleHero(maelis, 30, 2, 1)});
  }

  Ref<Role> hero() { return Global::roleMgr()->getRoleById(brannoc); }

  void give(int itemId, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(itemId, count), 0);
    settle();
  }

  Ref<PartnerLayer> open(int openType = ComposeDate::PUBLIC_TYPE) {
    // Kept in the fixture because the window writes to it: tests read openType and index back
    // after the window has opened.
    record = make<ComposeDate>();
    record->role = hero();
    record->openType = openType;
    windows()->open(WindowIds::WINDOW_PARTNER, record);
    settle();
    return findAll<PartnerLayer>(frame).at(0);
  }

  template <class T>
  bool shown() const {
    // The search starts at the stage, so pop-ups are found as well as what lies in the window
    // frame.
    return !findAll<T>(stage.get()).empty();
  }

  Ref<ComposeDate> record;
};

TEST_F(HeroWindow, CostsAreWrittenInThousandsFromAThousandOn) {
  using ui::partner::getCountToString;
  EXPECT_EQ(getCountToString(999), "999");
  EXPECT_EQ(getCountToString(1000), "1K");
  // 2500 / 1000 keeps its decimal as 2.5K, while 20000 / 1000 is written as 20K without one.
  EXPECT_EQ(getCountToString(2500), "2.5K");
  EXPECT_EQ(getCountToString(20000), "20K");
}

TEST_F(HeroWindow, TheSoulStoneCountsStandOnTheirFrames) {
  give(soulOfBrannoc, 12);
  open();
  const auto counters = findAll<ui::partner::ItemResIconLable>(frame);
  // Counting the framed counters keeps the loop from passing without having measured anything.
  int framed = 0;
  for (const auto& counter : counters) {
    if (!counter->withFrame()) continue;
    ++framed;
    // The plate is the counter's first child. Plate and number are compared in global coordinates,
    // as they need not share a parent.
    const Rect plate = counter->childAt(0)->globalBounds();
    const Rect number = findAll<GameLabel>(counter).at(0)->globalBounds();
    EXPECT_GE(number.x, plate.x) << counter->lable();
    EXPECT_LE(number.x + number.width, plate.x + plate.width) << counter->lable();
  }
  EXPECT_EQ(framed, 2);
}

TEST_F(HeroWindow, TheExperienceAndTheSpellsMarkerStayClearOfTheButtons) {
  // The fields are set before open(), so the window is built from them. 32,409 is one short of the
  // 32,410 needed, which puts two five-digit numbers on the line.
  hero()->Level = 90;
  hero()->Exp = 32'409;
  Global::dataMgr()->player()->SpellPoint = 10;
  const auto window = open();
  const auto experience = findAll<TitleLabel>(window).at(1);
  ASSERT_EQ(experience->value(), "32409/32410");
  const Rect line = experience->globalBounds();
  for (const auto& button : findAll<GameButton>(window)) {
    EXPECT_TRUE(line.intersection(button->globalBounds()).isEmpty()) << button->label();
  }
  const auto spells = window->spellButton();
  ASSERT_TRUE(spells->promptIcon());
  // The marker is drawn above its neighbour, whose edge it reaches over.
  EXPECT_GT(window->childIndex(spells), window->childIndex(window->talentButton()));
}

TEST_F(HeroWindow, AStepOfSoulStonesAsksOnceForWanderingSoulsAndFlashesTheFigure) {
  give(soulOfBrannoc, 1);
  give(wanderingSoul, 10);
  const auto window = open();
  tap(window->starButton());
  EXPECT_TRUE(shows("Wandering Souls make up the rest"));
  tap("OK");
  EXPECT_FALSE(window->starButton()->isEnabled());
  // The button stays disabled until the reply, so this tap must send nothing: once the first
  // request is taken, the list is empty.
  tap(window->starButton());
  server.flush();
  auto first = server.take<request::PartnerUpgradeStar>();
  EXPECT_EQ(first.RoleID, brannoc);
  EXPECT_THAT(server.requests(), IsEmpty());
  // The reply carries a code, the star level and the progress within that star: accepted, still at
  // star 1, with one step made.
  first.reply(0, 1, 1);
  settle();
  EXPECT_EQ(hero()->StarExp, 1);
  EXPECT_TRUE(window->starButton()->isEnabled());

  // Asked once in this window; a refusal changes nothing.
  tap(window->starButton());
  EXPECT_FALSE(shows("Wandering Souls make up the rest"));
  server.take<request::PartnerUpgradeStar>().reply(-1, 1, 1);
  settle();
  EXPECT_EQ(hero()->StarExp, 1);
  EXPECT_TRUE(shows("Not enough soul stones."));
}

TEST_F(HeroWindow, TheStepThatMakesAStarCostsSilverAndEndsWithTheStarTip) {
  // With 10 steps made, the next one makes the star. No soul stones are given here, and the step
  // still goes through for silver.
  hero()->StarExp = 10;
  const auto window = open();
  EXPECT_EQ(window->starButton()->label(), "Star up");
  tap(window->starButton());
  EXPECT_TRUE(shows("The next star costs 3K silver"));
  tap("OK");
  // Star level 2, with the progress back at 0.
  server.take<request::PartnerUpgradeStar>().reply(0, 2, 0);
  settle();
  EXPECT_EQ(hero()->StarLevel, 2);
  EXPECT_TRUE(shown<ui::prompts::PlayerStarTip>());
}

TEST_F(HeroWindow, AtTheTopStarTheRowGivesWayToItsPicture) {
  hero()->StarLevel = 10;
  hero()->StarExp = 0;
  const auto window = open();
  EXPECT_FALSE(window->starButton());
  // A step that the sheet lacks shows the same.
  windows()->closeWindow();
  settle();
  hero()->StarLevel = 11;
  EXPECT_FALSE(open()->starButton());
}

TEST_F(HeroWindow, QualityNeedsSixSlotsGoesOnceAndEmptiesThem) {
  const auto window = open();
  tap(window->evolutionButton()->button());
  EXPECT_TRUE(shows("Fill all six slots first."));
  // The six slots are filled by a server push. The window is then closed and opened again, so that
  // it is built with full slots and its button glows from the start.
  server.push().UpdateEquipedItem(
      brannoc, {ItemDB::Item(1005), ItemDB::Item(1006), ItemDB::Item(1007), ItemDB::Item(1008),
                ItemDB::Item(1009), ItemDB::Item(1010)});
  settle();
  windows()->closeWindow();
  settle();
  // One spell slot is open before the rise; quality 2 opens the second, which then starts at level
  // 1.
  hero()->SpellLevels = {1, 0, 0, 0};
  const auto again = open();
  EXPECT_TRUE(again->evolutionButton()->glows());
  // Both taps come before any reply, so a second request would show in the list after flush().
  tap(again->evolutionButton()->button());
  tap(again->evolutionButton()->button());
  server.flush();
  EXPECT_THAT(server.requests(), ElementsAre("PartnerUpgradeQuality"));
  server.take<request::PartnerUpgradeQuality>().reply(0, 2);
  settle();
  EXPECT_EQ(hero()->QualityLevel, 2);
  EXPECT_TRUE(hero()->haveEmptyEquip());
  EXPECT_FALSE(again->evolutionButton()->glows());
  EXPECT_TRUE(shown<ui::prompts::UpgradeQuality>());
  // The slot that the rise opens counts in the score at once, as at the next entry.
  EXPECT_THAT(hero()->SpellLevels, ElementsAre(1, 1, 0, 0));
  const int score = hero()->CombatScore;
  // A full recount has to give the score that the hero already has. Had the reply left out the
  // newly opened spell, the two would differ.
  Global::roleMgr()->updatePropByAll();
  EXPECT_EQ(hero()->CombatScore, score);
}

TEST_F(HeroWindow, OnePaneButtonTurnsBetweenCardAndPropertiesAndTheOtherShowsTheSpells) {
  const auto window = open();
  // The window opens on the card. The button bears the name of the pane it leads to, so after a
  // tap on Stats it reads Card, and the next tap leads back.
  EXPECT_TRUE(refCast<PartnerCard>(window->rightPane()));
  tap("Stats");
  EXPECT_TRUE(refCast<PartnerPropPane>(window->rightPane()));
  tap("Card");
  EXPECT_TRUE(refCast<PartnerCard>(window->rightPane()));
  tap("Spells");
  EXPECT_TRUE(refCast<ui::partner::PartnerSpellPane>(window->rightPane()));
}

TEST_F(HeroWindow, ARecordBackFromTheMapReopensTheSourcesOnce) {
  // A record of this type brings up the sources as the window opens. The window then sets it back
  // to the public type, so the same record does not bring them up a second time.
  open(ComposeDate::ITEMLIST_TYPE);
  EXPECT_TRUE(shown<ui::partner::PartnerDropPane>());
  EXPECT_EQ(record->openType, ComposeDate::PUBLIC_TYPE);
}

TEST_F(HeroWindow, ASlotOpensItsTooltipAndAWearAboveTheHerosLevelIsRefused) {
  // From quality 3 on, the first slot takes the Moonlit Blades of level 20.
  give(1017, 1);
  // Both are written before the window opens: quality 3 decides the item of the slot, and level 19
  // is one short of the 20 it needs.
  hero()->QualityLevel = 3;
  hero()->Level = 19;
  const auto window = open();
  tap(window->slots()[0]);
  ASSERT_TRUE(shown<ui::partner::ComposeItem>());
  EXPECT_EQ(record->index, 0);
  tap("Wear");
  EXPECT_TRUE(shows("The hero needs level 20 to wear this."));
  // The level is checked before anything is sent, so the server hears nothing of the refused wear.
  EXPECT_THAT(server.requests(), IsEmpty());

  // The window stays open while the level rises. The next tap goes by the hero's current level,
  // and 20 is enough for an item of level 20.
  hero()->Level = 20;
  tap(window->slots()[0]);
  tap("Wear");
  server.flush();
  EXPECT_THAT(server.requests(), ElementsAre("EquipEquipment"));
  auto wear = server.take<request::EquipEquipment>();
  // Equipment slots are sent counted from 0, unlike gemPos, which starts at 1.
  EXPECT_EQ(wear.equipPos, 0);
}

TEST_F(HeroWindow, AnAwakeningChecksItsConditionsInOrderAndOpensTheFifthSpell) {
  auto window = open();
  ASSERT_TRUE(window->awakenButton());
  tap(window->awakenButton());
  ASSERT_TRUE(shown<ui::partner::AwakenPaneLayer>());
  EXPECT_TRUE(shows("Quality: Orange"));
  // At level 30 and quality 1 the hero fails more than one condition; the level is the one that
  // the message names.
  tap("Awaken");
  EXPECT_TRUE(shows("The hero must reach level 90 first."));
  // The awakening pane is still up. It is taken down so that the window's button can open a new
  // one for the changed hero.
  PopUpManager::removeAll();
  settle();

  // From here on the level, the stars, the quality and the two items are brought up to what the
  // awakening asks.
  hero()->Level = 90;
  hero()->StarLevel = 5;
  hero()->QualityLevel = 11;
  give(400, 20);
  give(3201, 60);
  tap(window->awakenButton());
  tap("Awaken");
  // This second tap comes before the reply and must not add a request.
  tap("Awaken");
  server.flush();
  EXPECT_THAT(server.requests(), ElementsAre("PartnerAwaken"));
  server.take<request::PartnerAwaken>().reply(0);
  settle();
  EXPECT_TRUE(hero()->isawaken());
  EXPECT_FALSE(window->awakenButton());
  EXPECT_FALSE(shown<ui::partner::AwakenPaneLayer>());
  EXPECT_TRUE(shown<ui::partner::AwakenSucessPane>());
}

// The pane buttons, whichever pane is shown, and the window's other buttons read within their
// skins' rims; the three pane buttons, side by side, read in one size, the buttons' own.
TEST_F(HeroWindow, EveryButtonReadsWithinItsRims) {
  const auto window = open();
  constexpr double rim = 8;
  // Measures the buttons of whichever pane is up, which is why it runs once on the card and again
  // after the turn to the stats.
  const auto check = [&] {
    int paneButtons = 0;
    for (const auto& button : findAll<GameButton>(window)) {
      const auto labels = findAll<Label>(button);
      // A button without text has nothing to measure.
      if (labels.empty() || labels[0]->text().empty()) continue;
      // The rim counts on both sides: a button 100 wide leaves 100 - 16 = 84 for its text.
      EXPECT_LE(labels[0]->textField().textWidth(), button->width() - 2 * rim) << button->label();
      // The pane buttons are recognised by sharing the spell button's y. One that moved off that
      // row would be missed here and fail the count below.
      if (button->y() != window->spellButton()->y()) continue;
      ++paneButtons;
      EXPECT_EQ(labels[0]->textFormat().size, AssetsPack::lable_size3) << button->label();
    }
    EXPECT_EQ(paneButtons, 3);
  };
  check();
  tap("Stats");
  check();
}

// The star button, alone under Evolve, reads in the buttons' own size in both its words.
TEST_F(HeroWindow, TheStarButtonReadsInTheSizeOfTheButtonsAboveIt) {
  const auto window = open();
  // Progress 1 and progress 10 bring up the button's two words. The label check after the loop
  // relies on 10 coming last.
  for (const int step : {1, 10}) {
    hero()->StarExp = step;
    // StarExp was written straight into the record, so this event is what tells the open window
    // that the hero has changed.
    Global::dataMgr()->dispatch(GameEvent::UPDATE_TALENT, Value(hero()));
    settle();
    // Looked up afresh in each round, since a redraw may put a new button in place of the old.
    const auto label = findAll<Label>(window->starButton()).at(0);
    EXPECT_EQ(label->textFormat().size, AssetsPack::lable_size3) << label->text();
  }
  EXPECT_EQ(window->starButton()->label(), Lang::Ascending_Star());
}

}  // namespace
}  // namespace pelor::test
