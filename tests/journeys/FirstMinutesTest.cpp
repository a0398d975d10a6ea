#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/controls/Label.h"
#include "engine/controls/button/Button.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/GuidedJourney.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combatend/ExperienceReel.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/DetailsContent.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/gamble/PriceTag.h"
#include "ui/gamble/TypeListCotent.h"
#include "ui/guide/DramaScene.h"
#include "ui/guide/GuideActions.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpLabel.h"
#include "ui/guide/HelpManager.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/level/LevelDescPane.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/bars/AddExpRole.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/heroes/StarPane.h"
#include "ui/toolkit/icons/DropIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/MoveSprite.h"
#include "ui/toolkit/popups/ConfirmDialog.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using ui::guide::GuidePane;

/// The buttons shown on the stage that a player can see, none of them faded out.
std::vector<Ref<Button>> buttonsOn(const Ref<Stage>& stage) {
  std::vector<Ref<Button>> seen;
  for (const auto& button : findAll<Button>(stage)) {
    bool shown = true;
    for (Ref<DisplayObject> at = button; at && shown; at = at->parent()) shown = at->alpha() > 0;
    if (shown) seen.push_back(button);
  }
  return seen;
}

/// A new player's first quarter of an hour, as the guide leads it: the opening fight with its
/// dialogues, the first summons, the first fight of the campaign and the first task's reward.
class FirstMinutes : public testing::TestWithParam<int>, public GuidedJourney {
 protected:
  FirstMinutes() : GuidedJourney(GetParam()) {}

  /// Where the bubble will rest once it has slid in must leave free the control that it points at,
  /// the pointer on it, and what the player must read: the stars of a revealed hero, the words of a
  /// confirmation, the names, prices, words and buttons of the summons, the faces of the line-up's
  /// heroes and the heroes of a victory.
  /// The pointer itself must leave the prices and a victory's drops free, and stand on the screen.
  void onStep(const GuidePane& pane) override {
    const int action = pane.row()->ActionId;
    // A step that leads to a townsman has its pointer in its bubble.
    auto arrow = pane.arrow();
    if (!arrow && pane.label()) {
      const auto inBubble = findAll<ui::guide::HelpArrow>(pane.label());
      if (!inBubble.empty()) arrow = inBubble.front();
    }
    ASSERT_TRUE(arrow) << action;
    const Rect pointer = arrow->childAt(0)->globalBounds();
    for (const auto& price : findAll<ui::gamble::PriceTag>(stage.get())) {
      if (!pointer.intersection(price->globalBounds()).isEmpty()) coveredPrices.push_back(action);
    }
    tappedPointers[action] = pointer;
    // A tap on the middle of the pointer's ring lands on the step's tap area. A pointer with a ring
    // draws it under the arrow; one that frames a wide button has none.
    const auto clip = refCast<MovieClip>(arrow->childAt(0));
    const bool ringed = clip && clip->numChildren() > 1;
    const auto tapArea = findAll<GameImageButton>(arrow);
    if (ringed && !tapArea.empty() &&
        !tapArea.front()->globalBounds().contains(clip->childAt(0)->globalBounds().center())) {
      ringsOffTheTapArea.push_back(action);
    }
    // The ring, at its widest, leaves the words of the button that the pointer points at free.
    if (ringed && clip->childAt(0)->scaleX() > 0) {
      const auto ring = clip->childAt(0);
      const Rect now = ring->globalBounds();
      const Point centre = now.center();
      const double radius = now.width / ring->scaleX() / 2;
      const Point aim = arrow->localToGlobal({0, 0});
      for (const auto& button : findAll<GameButton>(stage.get())) {
        if (!button->globalBounds().contains(aim)) continue;
        for (const auto& words : findAll<Label>(button.get())) {
          TextField& field = words->textField();
          const Rect box = words->globalBounds();
          const double scale = words->width() > 0 ? box.width / words->width() : 1;
          const double width = field.textWidth() * scale;
          const double height = field.textHeight() * scale;
          const Rect text{box.center().x - width / 2, box.center().y - height / 2, width, height};
          const double dx = std::clamp(centre.x, text.x, text.right()) - centre.x;
          const double dy = std::clamp(centre.y, text.y, text.bottom()) - centre.y;
          if (dx * dx + dy * dy < radius * radius) ringsOverWords.push_back(action);
        }
      }
      // The level card's fight, a button drawn as a picture, keeps the middle half of its
      // picture free, where its crossed swords are: the ring stood on them.
      for (const auto& card : findAll<ui::level::LevelDescPane>(stage.get())) {
        const auto button = card->enterButton();
        if (!button || !button->globalBounds().contains(aim)) continue;
        const Rect bounds = button->globalBounds();
        const Rect middle{bounds.x + bounds.width / 4, bounds.y + bounds.height / 4,
                          bounds.width / 2, bounds.height / 2};
        const double dx = std::clamp(centre.x, middle.x, middle.right()) - centre.x;
        const double dy = std::clamp(centre.y, middle.y, middle.bottom()) - centre.y;
        if (dx * dx + dy * dy < radius * radius) ringsOverPictures.push_back(action);
      }
    }
    // A wide button met from the side is framed whole, and the frame meets no other button.
    if (arrow->framesItsControl()) {
      const auto& frame = arrow->controlFrame();
      const Rect framed = frame ? frame->globalBounds() : Rect{};
      bool aroundItsButton = false;
      for (const auto& button : buttonsOn(stage.get())) {
        const Rect bounds = button->globalBounds();
        if (button->parent() == arrow.get() || bounds.isEmpty()) continue;
        const bool inside = framed.x <= bounds.x + 0.5 && framed.y <= bounds.y + 0.5 &&
                            framed.right() >= bounds.right() - 0.5 &&
                            framed.bottom() >= bounds.bottom() - 0.5;
        // A button that holds the whole frame is the ground under the window.
        const bool under = bounds.intersection(framed) == framed;
        if (inside && bounds.contains(framed.center())) {
          aroundItsButton = true;
        } else if (!under && !framed.intersection(bounds).isEmpty()) {
          framesOverButtons.push_back(action);
        }
      }
      if (!aroundItsButton) buttonsNotFramed.push_back(action);
    }
    for (const auto& reel : findAll<ui::combatend::ExperienceReel>(stage.get())) {
      for (const auto& drop : reel->dropIcons()) {
        if (!pointer.intersection(drop->globalBounds()).isEmpty()) coveredDrops.push_back(action);
      }
    }
    // A summons' own button is pointed at, not beside another.
    for (const auto& cell : findAll<ui::gamble::ButtonCell>(stage.get())) {
      const bool aimed =
          (action == 7 && cell->option()->type() == 1 && cell->option()->arg() == 0) ||
          (action == 10 && cell->option()->type() == 2 && cell->option()->arg() == 2);
      if (!aimed && !pointer.intersection(cell->button()->globalBounds()).isEmpty())
        coveredButtons.push_back(action);
    }
    const auto& label = pane.label();
    if (!label) return;
    // The band of the bubble's words keeps clear of the screen's edges.
    if (const auto row = pane.row(); row) {
      const Rect rests = label->globalBounds();
      const double left = rests.x + row->DescX - label->x();
      if (left < 0 || left + rests.width > stage->width() - 8) bubblesAtTheEdge.push_back(action);
    }
    // Ilvane's bubble paints her portrait, 122 wide at the side that she faces from, from the tip
    // of her hat down, and beside it the band of her words, from its frame down; both end at the
    // band's foot.
    constexpr double hatTop = 30;
    constexpr double bandTop = 80;
    constexpr double paintedBottom = 170;
    constexpr double portraitWidth = 122;
    Rect bubble = label->globalBounds();
    bubble.x += pane.row()->DescX - label->x();
    const bool portraitLeft = pane.row()->DescDirection == 0;
    const Rect portrait{portraitLeft ? bubble.x : bubble.right() - portraitWidth, bubble.y + hatTop,
                        portraitWidth, paintedBottom - hatTop};
    const Rect band{portraitLeft ? bubble.x + portraitWidth : bubble.x, bubble.y + bandTop,
                    bubble.width - portraitWidth, paintedBottom - bandTop};
    const auto overBubble = [&](const Rect& bounds) {
      return !portrait.intersection(bounds).isEmpty() || !band.intersection(bounds).isEmpty();
    };
    std::vector<Ref<DisplayObject>> clear;
    if (pane.arrow()) clear.push_back(pane.arrow());
    for (const auto& reveal : findAll<PartnerRewardEffect>(stage.get())) {
      for (const auto& stars : findAll<StarPane>(reveal)) clear.push_back(stars);
    }
    // The names and prices on the cards of the summons' chooser, where the step is tapped: the
    // chooser may be sliding away before.
    bool coversCards = false;
    for (const auto& summons : findAll<ui::gamble::GamebleParter>(stage.get())) {
      const auto chooser = refCast<ui::gamble::TypeListCotent>(summons->page());
      if (!chooser) continue;
      for (const auto& card : findAll<ui::gamble::GamebleParterCell>(chooser)) {
        for (const auto& text : findAll<GameLabel>(card)) {
          if (!text->text().empty() && overBubble(text->globalBounds())) coversCards = true;
        }
      }
    }
    cardsCoveredAtTap[action] = coversCards;
    // A summons' page keeps its words, Summon once and Summon ten in sight.
    for (const auto& summons : findAll<ui::gamble::GamebleParter>(stage.get())) {
      if (refCast<ui::gamble::TypeListCotent>(summons->page())) continue;
      for (const auto& cell : findAll<ui::gamble::ButtonCell>(summons->page()))
        clear.push_back(cell->button());
      for (const auto& text : findAll<GameLabel>(summons->page())) {
        if (!text->text().empty()) clear.push_back(text);
      }
      if (const auto details = refCast<ui::gamble::DetailsContent>(summons->page())) {
        for (const auto& words : details->words()) {
          if (words) clear.push_back(words);
        }
      }
    }
    for (const auto& reel : findAll<ui::combatend::ExperienceReel>(stage.get())) {
      for (const auto& hero : reel->panes()) clear.emplace_back(hero);
    }
    for (const auto& lineUp : findAll<ui::formation::FormationLayer>(stage.get())) {
      for (const auto& hero : findAll<ui::formation::RoleIconCell>(lineUp)) clear.push_back(hero);
    }
    for (const auto& dialog : findAll<ConfirmDialog>(stage.get())) {
      for (const auto& text : findAll<GameLabel>(dialog)) {
        if (text->parent().get() == dialog.get()) clear.push_back(text);
      }
      for (const auto& button : findAll<GameButton>(dialog)) clear.push_back(button);
    }
    // In town, with nothing but the guide over it, the town's buttons and the words beneath
    // them: Ilvane's hat stood over Bind's.
    const auto popUps = PopUpManager::popUps();
    const bool inTown = !WindowManager::isOen && std::ranges::all_of(popUps, [](const auto& popUp) {
      return refCast<GuidePane>(popUp) != nullptr;
    });
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      bool shown = inTown;
      for (const DisplayObject* at = button.get(); at && shown; at = at->parent().get()) {
        shown = at->visible() && at->alpha() > 0;
      }
      if (shown) clear.push_back(button);
    }
    for (const auto& object : clear) {
      if (overBubble(object->globalBounds())) covered.push_back(action);
    }
  }

  /// Notes whether the card that the due step of the opening fight's ultimates points at is of a
  /// hero whose fury is full. Those steps take a tap anywhere, so they are looked at while they
  /// show, not when tapped.
  void noteUltimate() {
    const auto pane = step();
    if (!pane || !pane->arrow() || !ui::guide::tapsAnywhere(pane->row()->ActionId)) return;
    const Rect pointer = pane->arrow()->childAt(0)->globalBounds();
    const double tipX = pointer.x + pointer.width / 2;
    for (const auto& card : findAll<ui::combat::PlayerSpellIcon>(stage.get())) {
      const Rect bounds = card->globalBounds();
      if (card->ud() && tipX >= bounds.x && tipX < bounds.right())
        ultimates[pane->row()->ActionId] = card->ud()->mp() >= card->ud()->maxMp;
    }
  }

  /// Notes each hero of the opening fight's band whose figure stands partly off the screen while
  /// a dialogue holds the fight.
  void noteBand() {
    if (!talks() || Global::sceneMgr()->sceneType() != Enums::SceneType_Drama) return;
    for (const auto& unit : findAll<SceneUnit>(stage.get())) {
      const auto& data = unit->unitData();
      if (!data || data->combatCamp != Enums::CombatCamp_Left || !unit->roleMC()) continue;
      const Rect figure = unit->roleMC()->globalBounds();
      if (figure.x < 0 || figure.right() > stage->width()) bandOffScreen.insert(data->name);
    }
  }

  /// Notes whether a dialogue's card covers the opening fight, which shows from its first second.
  void noteCard() {
    if (Global::sceneMgr()->sceneType() != Enums::SceneType_Drama) return;
    for (const auto& scene : findAll<ui::guide::DramaScene>(stage.get())) {
      if (scene->card()) openingCarded = true;
    }
  }

  /// The heroes of the opening fight's band seen partly off the screen during a dialogue.
  std::set<std::string> bandOffScreen;
  /// Whether a card blacked out the opening fight once it showed.
  bool openingCarded = false;
  /// The steps whose bubble lay over the control that they point at, or over what must be read.
  std::vector<int> covered;
  /// For each step of the opening fight's ultimates, whether it points at a hero whose fury is
  /// full.
  std::map<int, bool> ultimates;
  /// The steps whose pointer's ring lay outside the area that takes the step's tap.
  std::vector<int> ringsOffTheTapArea;
  /// The steps whose pointer's ring lay over the words of the button that it points at.
  std::vector<int> ringsOverWords;
  /// The steps whose pointer's ring lay over the middle of the level card's fight button.
  std::vector<int> ringsOverPictures;
  /// The steps whose pointer met a wide button from the side without framing it.
  std::vector<int> buttonsNotFramed;
  /// The steps whose frame round a wide button lay over another button.
  std::vector<int> framesOverButtons;
  /// The steps whose bubble stood against the screen's edge or past it.
  std::vector<int> bubblesAtTheEdge;
  /// The steps whose pointer lay over a price.
  std::vector<int> coveredPrices;
  /// The steps whose pointer lay over a victory's drops.
  std::vector<int> coveredDrops;
  /// The steps whose pointer lay over a summons' button other than the one that it points at.
  std::vector<int> coveredButtons;
  /// For each step, whether its bubble lay over the summons' cards when it was tapped.
  std::map<int, bool> cardsCoveredAtTap;
  /// Where the pointer of each step stood when it was tapped, the last time: the window under it
  /// may have been sliding in before.
  std::map<int, Rect> tappedPointers;

  /// The steps whose pointer stood partly off the screen when it was tapped.
  std::vector<int> offScreen() const {
    std::vector<int> actions;
    for (const auto& [action, pointer] : tappedPointers) {
      if (pointer.x < 0 || pointer.y < 0 || pointer.right() > stage->width() ||
          pointer.bottom() > stage->height()) {
        actions.push_back(action);
      }
    }
    return actions;
  }
};

TEST_P(FirstMinutes, TheGuideLeadsANewPlayerThroughTheOpeningTheSummonsAndTheFirstLevel) {
  enterAsNewcomer();

  // The opening fight, its dialogues and its ultimates; Orrun joins at its end.
  EXPECT_EQ(Global::sceneMgr()->sceneType(), Enums::SceneType_Drama);
  followUntil([&] {
    noteUltimate();
    noteBand();
    noteCard();
    return shows("Let him run. Brightwater stands");
  });
  // The band walks in from the left; by the first dialogue, which holds the fight, every hero
  // stands whole on the screen, and no card hides the fight once it shows.
  EXPECT_THAT(bandOffScreen, testing::IsEmpty());
  EXPECT_FALSE(openingCarded);
  followUntil([&] { return shows("OK") && !talks(); });
  tap("OK");
  waitUntil([&] { return inTown(); });
  EXPECT_TRUE(Global::roleMgr()->getRoleById(104));
  EXPECT_EQ(player()->NewbieGuideStep, 5);
  // Whichever hero's fury fills first, the first step points at that hero's card, and each later
  // one at a hero ready to cast.
  EXPECT_TRUE(ultimates.contains(1));
  for (const auto& [action, full] : ultimates) EXPECT_TRUE(full) << "step " << action;

  // In town, Ilvane and Hale tell of the summons, and the guide leads to it: a free silver
  // summons, then a free gold one.
  followUntil([&] { return shows("Recruiter Hale") && talks(); });
  followUntil([&] { return windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER); });
  followUntil([&] { return shows("Come back whenever your purse allows"); });
  followUntil([&] { return !windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER) && inTown(); });
  EXPECT_EQ(player()->NewbieGuideStep, 16);
  // The opening fight shows as many ultimates as fill in time; then the town's steps, one by one.
  EXPECT_THAT(seen, IsSupersetOf({6, 119, 7, 8, 9, 121, 120, 10, 11, 20, 12}));

  // The map stands off the screen; the guide's bubble shows the way, and its pointer walks to the
  // scout beside it, who opens it.
  followUntil([&] { return windowIsOpen(WindowIds::WINDOW_LEVELLAYER); });
  EXPECT_EQ(player()->NewbieGuideStep, 17);
  followUntil([&] { return !inTown(); });
  followUntil([&] { return player()->NewbieGuideStep == 24; });
  EXPECT_EQ(player()->MaxNormalDungeonId, 1);
  // Back in town, the elder whom the last words named is reached by the Quest button, at which
  // the guide points.
  followUntil([&] { return inTown() && !windowIsOpen(WindowIds::WINDOW_LEVELLAYER); });
  waitUntil([&] { return step() && step()->row()->ActionId == 13; });
  followUntil([&] { return player()->NewbieGuideStep == 25; });
  // The pop-up of the new level waits until the guide has let go; it goes with a tap beside it.
  waitUntil([&] { return !findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });
  wait(0.5);
  stage.tap(Point{12, 12});
  waitUntil([&] { return findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });

  // The walk ends at the elder, whose tasks hold the first task's reward.
  waitUntil([&] { return windowIsOpen(WindowIds::WINDOW_TASK); });
  waitFor("A New Arrival");
  // Until the window has slid in.
  wait(0.5);
  tapPicture("quest/getreward");
  waitFor("For A New Arrival you receive:");
  tap("OK");
  waitFor("Seasoned Traveller");
  wait(1);
  EXPECT_FALSE(step());

  // A new start brings back no step that is done, and no dialogue of the town.
  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  wait(3);
  EXPECT_EQ(player()->NewbieGuideStep, 25);
  EXPECT_TRUE(inTown());
  EXPECT_FALSE(step());
  EXPECT_FALSE(talks());
  EXPECT_THAT(covered, testing::IsEmpty());
  EXPECT_THAT(coveredPrices, testing::IsEmpty());
  EXPECT_THAT(coveredDrops, testing::IsEmpty());
  EXPECT_THAT(coveredButtons, testing::IsEmpty());
  EXPECT_THAT(offScreen(), testing::IsEmpty());
  EXPECT_THAT(ringsOffTheTapArea, testing::IsEmpty());
  EXPECT_THAT(ringsOverWords, testing::IsEmpty());
  EXPECT_THAT(ringsOverPictures, testing::IsEmpty());
  EXPECT_THAT(buttonsNotFramed, testing::IsEmpty());
  EXPECT_THAT(framesOverButtons, testing::IsEmpty());
  EXPECT_THAT(bubblesAtTheEdge, testing::IsEmpty());
  EXPECT_THAT(cardsCoveredAtTap, testing::Each(testing::Pair(testing::_, false)));
}

// A step of the ultimates comes due as a dialogue begins, when a hero's fury fills in the frame
// that the dialogue holds the fight. The dialogue keeps the screen and its taps until it ends; then
// the step shows and holds the fight until it is tapped.
class OpeningDialogue : public testing::Test, public GuidedJourney {};

TEST_F(OpeningDialogue, AStepOfTheUltimatesThatComesDueOverItWaitsForItsEnd) {
  enterAsNewcomer();
  waitUntil([&] { return shows("They are through the gate!"); });
  wait(0.5);
  const auto cards = findAll<ui::combat::PlayerSpellIcon>(stage.get());
  ASSERT_FALSE(cards.empty());
  guide()->TheRegistry(1, cards.front());
  const auto clock = Global::vornCombatMgr()->mainJuggler();
  const double held = clock->elapsedTime();
  wait(0.5);
  EXPECT_FALSE(step());
  // The taps are the dialogue's, which ends without casting anything.
  for (int taps = 0; talks() && taps < 10; ++taps) {
    stage.tap(Point{400, 120});
    wait(1);
  }
  ASSERT_FALSE(talks());
  waitUntil([&] { return step() != nullptr; });
  wait(1);
  EXPECT_EQ(clock->elapsedTime(), held);
  EXPECT_EQ(guide()->currentActionId(), 1);
  // The step's tap lets the fight go on.
  stage.tap(Point{400, 120});
  wait(0.5);
  EXPECT_FALSE(step());
  EXPECT_GT(clock->elapsedTime(), held);
}

// The bubbles are placed from the bottom of the screen; both shapes of window must leave the
// targets free.
INSTANTIATE_TEST_SUITE_P(Shapes, FirstMinutes, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
