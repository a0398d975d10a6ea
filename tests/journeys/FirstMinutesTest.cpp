#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/GuidedJourney.h"
#include "ui/gamble/PriceTag.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpLabel.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/heroes/StarPane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/ConfirmDialog.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using ui::guide::GuidePane;

/// A new player's first quarter of an hour, as the guide leads it: the opening fight with its
/// dialogues, the first summons, the first fight of the campaign and the first task's reward.
class FirstMinutes : public testing::TestWithParam<int>, public GuidedJourney {
 protected:
  FirstMinutes() : GuidedJourney(GetParam()) {}

  /// Where the bubble will rest once it has slid in must leave free the control that it points at,
  /// the pointer on it, and what the player must read: the stars of a revealed hero and the words
  /// of a confirmation. The pointer itself must leave the prices free.
  void onStep(const GuidePane& pane) override {
    const int action = pane.row()->ActionId;
    const Rect pointer = pane.arrow()->childAt(0)->globalBounds();
    for (const auto& price : findAll<ui::gamble::PriceTag>(stage.get())) {
      if (!pointer.intersection(price->globalBounds()).isEmpty()) coveredPrices.push_back(action);
    }
    const auto& label = pane.label();
    if (!label) return;
    Rect resting = label->globalBounds();
    resting.x += pane.row()->DescX - label->x();
    std::vector<Ref<DisplayObject>> clear{pane.arrow()};
    for (const auto& reveal : findAll<PartnerRewardEffect>(stage.get())) {
      for (const auto& stars : findAll<StarPane>(reveal)) clear.push_back(stars);
    }
    for (const auto& dialog : findAll<ConfirmDialog>(stage.get())) {
      for (const auto& text : findAll<GameLabel>(dialog)) {
        if (text->parent().get() == dialog.get()) clear.push_back(text);
      }
    }
    for (const auto& object : clear) {
      if (!resting.intersection(object->globalBounds()).isEmpty()) covered.push_back(action);
    }
  }

  /// The steps whose bubble lay over the control that they point at, or over what must be read.
  std::vector<int> covered;
  /// The steps whose pointer lay over a price.
  std::vector<int> coveredPrices;
};

TEST_P(FirstMinutes, TheGuideLeadsANewPlayerThroughTheOpeningTheSummonsAndTheFirstLevel) {
  enterAsNewcomer();

  // The opening fight, its dialogues and its ultimates; Orrun joins at its end.
  EXPECT_EQ(Global::sceneMgr()->sceneType(), Enums::SceneType_Drama);
  followUntil([&] { return shows("Let him run. Brightwater stands"); });
  followUntil([&] { return shows("OK") && !talks(); });
  tap("OK");
  waitUntil([&] { return inTown(); });
  EXPECT_TRUE(Global::roleMgr()->getRoleById(104));
  EXPECT_EQ(player()->NewbieGuideStep, 5);

  // In town, Ilvane and Hale tell of the summons, and the guide leads to it.
  followUntil([&] { return shows("Recruiter Hale") && talks(); });
  followUntil([&] { return windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER); });
  followUntil([&] { return shows("Come back whenever your purse allows"); });
  followUntil([&] { return !windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER) && inTown(); });
  EXPECT_EQ(player()->NewbieGuideStep, 12);
  // The opening fight shows as many ultimates as fill in time; then the town's steps, one by one.
  EXPECT_THAT(seen, IsSupersetOf({6, 119, 7, 8, 9, 121, 12}));

  // The bubble says where the map is; the player walks there.
  Global::sceneMgr()->MoveToNpc(13);
  followUntil([&] { return !inTown(); });
  followUntil([&] { return player()->NewbieGuideStep == 19; });
  EXPECT_EQ(player()->MaxNormalDungeonId, 1);
  followUntil([&] { return inTown() && !windowIsOpen(WindowIds::WINDOW_LEVELLAYER); });
  // The pop-up of the new level waits for the town, where the guide has let go; it goes with a
  // tap beside it.
  waitUntil([&] { return !findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });
  wait(0.5);
  stage.tap(Point{12, 12});
  waitUntil([&] { return findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });

  // The first task's reward, which the player fetches unguided.
  Global::windowMgr()->open(WindowIds::WINDOW_TASK);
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
  EXPECT_EQ(player()->NewbieGuideStep, 19);
  EXPECT_TRUE(inTown());
  EXPECT_FALSE(step());
  EXPECT_FALSE(talks());
  EXPECT_THAT(covered, testing::IsEmpty());
  EXPECT_THAT(coveredPrices, testing::IsEmpty());
}

// The bubbles are placed from the bottom of the screen; both shapes of window must leave the
// targets free.
INSTANTIATE_TEST_SUITE_P(Shapes, FirstMinutes, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
