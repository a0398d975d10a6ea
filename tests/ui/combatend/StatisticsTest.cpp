/*
 * Checks the damage table that can be opened after a fight. entry() fills the shared tally, open()
 * sets the scene kind and builds the pane, which gets both through the global SceneManager, and
 * the tests compare the texts, bar widths and places that it drew. The tally has to be complete
 * before open(), because the rows are built there.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/text/TextField.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/combatend/CombatStatistics.h"
#include "ui/combatend/DamageDetailCell.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/GameTabBar.h"

namespace pelor::test {
namespace {

using namespace ui::combatend;
using testing::ElementsAre;
using testing::IsEmpty;

// Makes sceneType_ public, so that open() can set the kind of fight without entering a scene.
class Director : public SceneManager {
 public:
  using SceneManager::sceneType_;
};

class Statistics : public testing::Test, public TestUi {
 protected:
  // The members are built before this body runs, so director and tally are ready to be handed over
  // although they are declared last.
  Statistics() {
    Global::sceneMgr.set(director);
    director->setDamageTally(tally);
  }
  ~Statistics() override { Global::sceneMgr.clear(); }

  void entry(int roleId, int camp, int damages) {
    const auto role = DamageValueRole::DamageValueRoleDB(roleId, 1, 1, 1, roleId, camp);
    role->damages = damages;
    tally->setDamageRole(role);
  }

  Ref<CombatStatistics> open(int kind) {
    director->sceneType_ = kind;
    const auto pane = make<CombatStatistics>();
    windows()->popUp(pane);
    // Lets the bars and figures run to their end, since the tests compare them exactly.
    advance(1.5);
    return pane;
  }

  /// What each row reads: name, total, per second, share.
  static std::vector<std::vector<std::string>> rowsOf(const Ref<CombatStatistics>& pane) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : pane->rows()) {
      auto& texts = rows.emplace_back();
      for (const auto& label : findAll<GameLabel>(row)) texts.push_back(label->text());
    }
    return rows;
  }

  /// Where a label's letters stand in the pane, whichever way it is aligned.
  struct Ink {
    double left;
    double right;
  };
  // validate() brings the layout up to date before anything is measured. With 40 units of letters
  // in a box from 100 to 200, a right-aligned label gives 160 to 200 and a left-aligned one 100 to
  // 140.
  static Ink inkOf(const Ref<GameLabel>& label, const DisplayObject& pane) {
    label->validate();
    const Rect box = label->boundsIn(pane);
    const double letters = label->textField().textWidth();
    if (label->textFormat().align == TextAlign::Right) return {box.right() - letters, box.right()};
    return {box.x, box.x + letters};
  }
  static Ref<GameLabel> labelOf(const Ref<DisplayObject>& in, std::string_view text) {
    for (const auto& label : findAll<GameLabel>(in)) {
      if (label->text() == text) return label;
    }
    return nullptr;
  }

  // Relies on the bar being the last Image in the row; an Image added after it would be measured
  // instead.
  static double barOf(const Ref<DamageDetailCell>& row) {
    return findAll<Image>(row).back()->width();
  }

  Ref<Director> director = make<Director>();
  Ref<DamageValueBase> tally = make<DamageValueBase>();
};

TEST_F(Statistics, ListsThePlayersSideInOrderOfEnteringWithWholeSecondRates) {
  // 12.9 s count as 12, so 120 damage gives 10.0 a second. The shares are of the side's own 480:
  // 120 is 25 percent, and the 5000 of the other side stay out.
  tally->combatTimes = 12.9;
  entry(brannoc, 1, 120);
  entry(tavi, 2, 5000);
  entry(maelis, 1, 360);
  const auto pane = open(1);
  EXPECT_EQ(pane->height(), 383);
  EXPECT_THAT(findAll<GameTabBar>(pane), IsEmpty());
  EXPECT_TRUE(findText("Your damage"));
  EXPECT_THAT(rowsOf(pane), ElementsAre(ElementsAre("Brannoc", "120", " (10.0/s", "25.0%)"),
                                        ElementsAre("Maelis", "360", " (30.0/s", "75.0%)")));
  EXPECT_DOUBLE_EQ(barOf(pane->rows()[0]), 410 * 0.25);
  EXPECT_DOUBLE_EQ(barOf(pane->rows()[1]), 410 * 0.75);
}

TEST_F(Statistics, AFightUnderASecondCountsAsOneSecond) {
  // 0.4 s cut to whole seconds would be 0 and leave nothing to divide by, so the rate is taken
  // over 1 s.
  tally->combatTimes = 0.4;
  entry(brannoc, 1, 90);
  const auto pane = open(3);
  EXPECT_THAT(rowsOf(pane), ElementsAre(ElementsAre("Brannoc", "90", " (90.0/s", "100.0%)")));
}

TEST_F(Statistics, ASideWithoutDamageShowsNoShareAndEmptyBars) {
  tally->combatTimes = 20;
  // The side's total is 0 here, so the share cannot come from a division and has to read 0.0%.
  entry(brannoc, 1, 0);
  entry(maelis, 1, 0);
  const auto pane = open(1);
  EXPECT_THAT(rowsOf(pane), ElementsAre(ElementsAre("Brannoc", "0", " (0.0/s", "0.0%)"),
                                        ElementsAre("Maelis", "0", " (0.0/s", "0.0%)")));
  EXPECT_EQ(barOf(pane->rows()[0]), 0);
}

TEST_F(Statistics, AFullTeamFitsBetweenTheHeadsAndTheFrame) {
  tally->combatTimes = 30;
  for (const int hero : {brannoc, maelis, tavi, brannoc + 10, maelis + 10}) entry(hero, 1, 100);
  const auto pane = open(1);
  ASSERT_EQ(pane->rows().size(), 5u);
  // The panel's frame, gold edge included, is about ten units deep.
  constexpr double frame = 12;
  const Rect heads = findText("Your damage")->boundsIn(*pane);
  for (const auto& row : pane->rows()) {
    EXPECT_GE(row->y(), heads.bottom());
    EXPECT_LE(row->y() + row->height(), pane->height() - frame);
  }
}

// The two heads of the bracket read as one, "(per second, share)", a space apart, each over its
// figures, which read as one bracket too: short and long rates end where their head ends.
TEST_F(Statistics, TheRateAndTheShareAndTheirHeadsReadAsOneBracketEach) {
  tally->combatTimes = 10;
  // The rates come to 0.7 and 987654.3, far apart in length, so they show whether the column is
  // aligned at its right end.
  entry(brannoc, 1, 7);
  entry(maelis, 1, 9'876'543);
  const auto pane = open(1);
  const auto rateHead = labelOf(pane, "(per second,");
  const auto shareHead = labelOf(pane, "share)");
  ASSERT_TRUE(rateHead && shareHead);
  const Ink rate = inkOf(rateHead, *pane);
  const Ink share = inkOf(shareHead, *pane);
  EXPECT_GT(share.left - rate.right, 1);
  EXPECT_LT(share.left - rate.right, 8);
  EXPECT_GE(rate.left, inkOf(labelOf(pane, "Damage"), *pane).right + 8);
  for (const auto& row : pane->rows()) {
    const auto labels = findAll<GameLabel>(row);
    ASSERT_EQ(labels.size(), 4u);
    SCOPED_TRACE(labels[2]->text());
    EXPECT_NEAR(inkOf(labels[2], *pane).right, rate.right, 1);
    EXPECT_NEAR(inkOf(labels[3], *pane).left, share.left, 1);
    EXPECT_GE(inkOf(labels[2], *pane).left, inkOf(labels[1], *pane).right + 8);
  }
}

TEST_F(Statistics, PlayerFightsHaveATabForEachSideAndCountEachAgainstItsOwnTotal) {
  tally->combatTimes = 10;
  entry(brannoc, 1, 100);
  entry(tavi, 2, 300);
  entry(maelis, 2, 100);
  const auto pane = open(8);
  EXPECT_EQ(pane->height(), 427);
  // The tabs stand inside the pane, under the room of five rows, where the panel reaches too.
  const Rect tabs = findAll<GameTabBar>(pane).at(0)->boundsIn(*pane);
  // 100 + 57 * 4 + 50 = 378 is the lower edge of a fifth row. The attackers have only one here, so
  // the tabs may not move up when fewer rows are listed.
  EXPECT_GE(tabs.y, 100 + 57 * 4 + 50);
  EXPECT_LE(tabs.bottom(), pane->height());
  EXPECT_EQ(findAll<Scale9Image>(pane).at(0)->height(), 427);
  EXPECT_TRUE(findText("Attackers' damage"));
  EXPECT_THAT(rowsOf(pane), ElementsAre(ElementsAre("Brannoc", "100", " (10.0/s", "100.0%)")));

  tap("Defence");
  advance(1.5);
  EXPECT_EQ(pane->shownSide(), 2);
  EXPECT_TRUE(findText("Defenders' damage"));
  // Tavi's 300 are measured against the defenders' own 400 and make 75 percent; the attackers' 100
  // do not count.
  EXPECT_THAT(rowsOf(pane), ElementsAre(ElementsAre("Tavi", "300", " (30.0/s", "75.0%)"),
                                        ElementsAre("Maelis", "100", " (10.0/s", "25.0%)")));
}

TEST_F(Statistics, TheCloseButtonTakesItOffTheStack) {
  const auto pane = open(1);
  tap(findAll<GameImageButton>(pane).at(0));
  EXPECT_FALSE(PopUpManager::isPopUp(pane));
  EXPECT_TRUE(pane->isDisposed());
}

}  // namespace
}  // namespace pelor::test
