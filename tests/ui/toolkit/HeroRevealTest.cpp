/*
 * Plays the presentation of a won hero as a pop-up and checks what appears when, and how it
 * closes. The amount in the resource picks the kind: 0 presents a new hero, -1 a duplicate that
 * turned into soul stones. The OK button comes after the presentation, and tapping it removes the
 * pop-up and runs the callback if there is one. Several tests rely on those timings, so they
 * advance the clock by set amounts before tapping.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/ResourceDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/heroes/PartnerCard.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/labels/ImageNumText0.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeroReveal : public testing::Test, public TestUi {
 protected:
  HeroReveal() { enter(); }

  // Puts the reveal up through the window manager and returns it. Closing through its callback
  // adds to the shared total.
  Ref<PartnerRewardEffect> reveal(int roleId, int amount) {
    const auto shown = make<PartnerRewardEffect>(
        ResourceDB::create(Enums::eResourceType_PARTNER, amount, roleId),
        StrongCallback<void()>(screen.get(), [this] { ++closed; }), Point{400, 225});
    windows()->popUp(shown);
    return shown;
  }

  // Any button inside the reveal counts as the OK button.
  static bool hasOk(const Ref<PartnerRewardEffect>& shown) {
    return !findAll<GameButton>(shown).empty();
  }

  int closed = 0;
};

TEST_F(HeroReveal, ANewHeroIsPresentedAndOnlyOkClosesIt) {
  const auto shown = reveal(maelis, 0);
  EXPECT_EQ(shown->width(), 800);
  EXPECT_EQ(shown->height(), 450);
  advance(1.3);
  // The button is missing at 1.3 s and present at 1.6 s.
  EXPECT_FALSE(hasOk(shown));
  EXPECT_EQ(findAll<PartnerCard>(shown).size(), 1);
  EXPECT_TRUE(shown->childByName("get_role_text"));
  EXPECT_THAT(findAll<ImageNumText0>(shown), IsEmpty());
  // A tap beside the button, made before it appears, must not close the reveal.
  tap(Point{20, 20});
  advance(0.3);
  ASSERT_TRUE(hasOk(shown));
  EXPECT_EQ(closed, 0);

  tap("OK");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(shown->isDisposed());
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(HeroReveal, ADuplicateSaysHowManySoulStonesItBecameWhereTheLanguageLeavesRoom) {
  // Works on a copy of the row, then adds it to the sheets with 4 initial stars, the setting for
  // which the duplicate is expected to give 45 stones.
  SheetPartnerInfoData row = *SheetPartnerInfoData::findByPK(maelis);
  row.InitStarLevel = 4;
  sheets.add(row);
  // The channel id selects the language edition. The number moves left for German, and further
  // left and down for English.
  const std::pair<std::string, Point> editions[] = {
      {"", {468, 65}}, {"de", {438, 65}}, {"en", {388, 80}}};
  for (const auto& [edition, at] : editions) {
    environment.setChannelId(edition);
    const auto shown = reveal(maelis, -1);
    advance(1.5);
    ASSERT_TRUE(shown->childByName("haverole")) << edition;
    EXPECT_FALSE(shown->childByName("get_role_text"));
    const auto number = findAll<ImageNumText0>(shown).at(0);
    EXPECT_EQ(number->cont(), 45);
    EXPECT_EQ(number->position(), at) << edition;
    // The caption lies over its number.
    EXPECT_GT(shown->childIndex(shown->childByName("haverole")), shown->childIndex(number));
    // Closes this reveal before the next edition, so the next tap meets a single OK.
    tap("OK");
  }
  EXPECT_EQ(closed, 3);
}

TEST_F(HeroReveal, StackedRevealsEachRunTheirOwnPresentation) {
  const auto first = reveal(brannoc, 0);
  advance(1);
  const auto second = reveal(maelis, -1);
  advance(0.1);
  const auto third = reveal(tavi, 0);
  // By now the third has run for 1.4 s, the second for 1.5 s and the first for 2.5 s.
  advance(1.4);
  EXPECT_THAT(PopUpManager::popUps(), ElementsAre(first, second, third));
  // The tap reaches the topmost reveal, so they close in reverse order.
  tap("OK");
  EXPECT_THAT(PopUpManager::popUps(), ElementsAre(first, second));
  // The second went through its presentation while the third covered it.
  EXPECT_TRUE(hasOk(second));
  tap("OK");
  tap("OK");
  EXPECT_EQ(closed, 3);
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(HeroReveal, WithoutACallbackOkOnlyCloses) {
  // An empty callback must not be called when OK is tapped.
  windows()->popUp(
      make<PartnerRewardEffect>(ResourceDB::create(Enums::eResourceType_PARTNER, 0, tavi),
                                StrongCallback<void()>{}, Point{400, 225}));
  advance(1.5);
  tap("OK");
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(HeroReveal, ARevealClearedAwayNeverCallsBackAndStopsItsAnimations) {
  const auto shown = reveal(maelis, 0);
  advance(1);
  // Collected before the removal, as the clips have to be looked up in the juggler afterwards.
  const auto animations = findAll<MovieClip>(shown);
  // Without a clip the loop below would check nothing.
  ASSERT_FALSE(animations.empty());
  PopUpManager::removeAll();
  EXPECT_TRUE(shown->isDisposed());
  for (const auto& clip : animations) EXPECT_FALSE(juggler().contains(clip)) << clip->symName();
  // Goes past the time at which OK would have appeared, to catch a late callback.
  advance(2);
  EXPECT_EQ(closed, 0);
}

TEST_F(HeroReveal, AHeroThatTheSheetsLackGoesOnAsAfterOk) {
  // Set up before the reveal, so the reported fault is expected when it comes.
  const ExpectedFaults fault("unknown hero");
  reveal(987'654, 0);
  advance(0.1);
  // The callback has run once with no tap, so whoever waits for it is not left hanging.
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

}  // namespace
}  // namespace pelor::test
