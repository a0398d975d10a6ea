/*
 * Checks the pane that lists a hero's fates and the tip that announces a fate taking effect. The
 * fixture owns Brannoc and Maelis, and a row's colour and icon depend on their records in the role
 * manager; a test changes a record, calls setRole again and settles to see the rows redrawn. The
 * tip is built straight from a hero, a sheet row and a flag, without the pane.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/AnimationInfo.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/model/heroes/RoleManager.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/PartnerFatePane.h"
#include "ui/partner/PartnerFateTip.h"
#include "ui/partner/RelationshipFateCell.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::test {
namespace {

using testing::HasSubstr;
using ui::partner::PartnerFatePane;
using ui::partner::PartnerFateTip;

constexpr int ruthe = 112;
/// A hero of the opening fight, whom no fate names.
constexpr int openingHero = 100;

class FatePane : public testing::Test, public TestUi {
 protected:
  FatePane() { enter(newPlayer(), {sampleHero(brannoc, 30), sampleHero(maelis, 30, 3, 4)}); }

  Ref<PartnerFatePane> pane(const Ref<Role>& hero) {
    const auto shown = screen->add<PartnerFatePane>();
    shown->setRole(hero);
    settle();
    return shown;
  }

  static Ref<Role> hero(int id) { return Global::roleMgr()->getRoleById(id); }
};

TEST_F(FatePane, NumbersTheGroupsAndListsTheHerosOwnFatesBeforeThoseItServes) {
  const auto shown = pane(hero(brannoc));
  EXPECT_EQ(shown->formationLabel()->text(),
            "1.Brannoc fights in a group: with it, Brannoc gains Health +300\n"
            "2.Brannoc fights in a group: with it, Brannoc gains Armour +30");
  // Bound by reference, so that the reads after the second setRole see the pane's rows as they are
  // then.
  const auto& cells = shown->cells();
  // Seven rows in which Brannoc gains, then five in which he is the partner.
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0]->label()->text(), "With Maelis at 2★ and White: Brannoc gains Health +300");
  // Maelis enters with 3 stars and quality 4, which meets the 2★ and White of this row, so it is
  // green. Row 1 turns red once she is put down to 2 stars.
  EXPECT_EQ(cells[0]->label()->color(), 0x00FF00u);
  // Maelis has the quality, not the stars.
  hero(maelis)->StarLevel = 2;
  shown->setRole(hero(brannoc));
  settle();
  EXPECT_EQ(cells[1]->label()->color(), 0xFF0000u);

  // Maelis gains from Brannoc: her own record; Ruthe is not owned, and shows greyed.
  EXPECT_THAT(cells[7]->label()->text(), HasSubstr("Maelis gains"));
  EXPECT_TRUE(cells[7]->icon()->data() == hero(maelis));
  EXPECT_FALSE(cells[7]->icon()->isDisabled());
  EXPECT_THAT(cells[9]->label()->text(), HasSubstr("Ruthe gains"));
  EXPECT_FALSE(Global::roleMgr()->getRoleById(ruthe));
  EXPECT_TRUE(cells[9]->icon()->isDisabled());
  EXPECT_EQ(shown->emptyLabel(), nullptr);
}

TEST_F(FatePane, AHeroWithoutFatesShowsTheEmptyLineOnce) {
  const auto shown = pane(Role::RoleDB(openingHero));
  EXPECT_EQ(shown->formationLabel()->text(), "");
  ASSERT_TRUE(shown->emptyLabel());
  EXPECT_EQ(shown->emptyLabel()->text(), "None yet");
  // The same hero is set a second time on the same pane; an empty line added without regard to the
  // first would raise the count below to four.
  shown->setRole(Role::RoleDB(openingHero));
  // Two headings and the one empty line.
  EXPECT_EQ(textsWithin(shown).size(), 3u);
}

TEST_F(FatePane, AHeroThatTheRoleSheetLacksLeavesItsIconEmpty) {
  constexpr int unknown = 999;
  // These two rows make up the whole sheet for this test, hence two cells and not the twelve
  // above: in one Brannoc gains from 999, in the other 999 gains from him.
  sheets.add<SheetRelationsFateData>({{.RoleID = brannoc, .NeedRoleId = unknown, .PropId = 1},
                                      {.RoleID = unknown, .NeedRoleId = brannoc, .PropId = 1}});
  // The Ref that pane() returns ends with this statement. The cells stay valid because the screen
  // still holds the pane.
  const auto& cells = pane(hero(brannoc))->cells();
  ASSERT_EQ(cells.size(), 2u);
  for (const auto& cell : cells) EXPECT_FALSE(cell->icon()->data());
}

TEST_F(FatePane, TheActivationNamesTheRiseAndTheGain) {
  // The name counts steps within a colour: 13 reads as Orange+2, two above plain Orange.
  hero(maelis)->QualityLevel = 13;
  const auto row = SheetRelationsFateData::findByRoleID_NeedRoleId(brannoc, maelis).front();
  // The last argument picks the rise that the tip names: true the quality, false the stars. The
  // second tip reads the 3 stars that Maelis entered with.
  const auto byQuality = screen->add<PartnerFateTip>(hero(maelis), row, true);
  settle();
  EXPECT_TRUE(shows("[Maelis] has reached Orange+2: the bond with [Brannoc] takes effect!"));
  EXPECT_TRUE(shows("[Brannoc] Health +300"));
  EXPECT_TRUE(shows(Lang::RoleFate_Bonus()));
  // The first tip has to go, or its texts would still be on the screen beside those of the second.
  byQuality->dispose();
  screen->add<PartnerFateTip>(hero(maelis), row, false);
  settle();
  EXPECT_TRUE(shows("[Maelis] has reached 3★"));
}

TEST_F(FatePane, TheActivationStaysOnItsLastFrameWhileTheGlowLoops) {
  const auto row = SheetRelationsFateData::findByRoleID_NeedRoleId(brannoc, maelis).front();
  const auto tip = screen->add<PartnerFateTip>(hero(maelis), row, true);
  advance(10);
  Ref<MovieClip> activation;
  Ref<MovieClip> glow;
  // Both clips lie under the tip and are told apart by symbol name. The check after the loop keeps
  // a missing one from being dereferenced.
  for (const auto& clip : findAll<MovieClip>(tip)) {
    if (clip->symName() == "jihuoyf") activation = clip;
    if (clip->symName() == "guang2") glow = clip;
  }
  ASSERT_TRUE(activation && glow);
  EXPECT_FALSE(activation->isDisposed());
  // The frame index counts from 1, so on the last frame it equals the frame count.
  EXPECT_EQ(activation->currentFrameIndex(), activation->animationInfo()->frameCount());
  // Off the juggler but not disposed, the clip is no longer advanced and keeps its last picture.
  EXPECT_FALSE(juggler().contains(activation));
  EXPECT_TRUE(juggler().contains(glow));
  tip->dispose();
  // A glow left on the juggler would go on being advanced after its tip has gone.
  EXPECT_FALSE(juggler().contains(glow));
}

}  // namespace
}  // namespace pelor::test
