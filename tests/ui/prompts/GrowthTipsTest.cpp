/*
 * Opens the pop-ups for player level, hero stars, hero quality and mount level on a test stage and
 * checks their rows, heights, spell icons and closing. A test first puts in place what its tip
 * compares, such as sheet rows, a player or saved hero figures, then builds the tip and in most
 * cases shows it and settles before reading. Rows are read as plain text through rowsOf, so a
 * check covers both the wording and the number of columns. Tips that take a callback report into
 * one list held by the fixture, which is compared at the end of the test.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/prompts/ComparisonLab.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/prompts/MountLevelUpTip.h"
#include "ui/prompts/PlayerStarTip.h"
#include "ui/prompts/UpgradeQuality.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using namespace ui::prompts;
using testing::ElementsAre;
using testing::IsEmpty;

class GrowthTips : public testing::Test, public TestUi {
 protected:
  /// What each row of the pop-up reads, from left to right.
  static std::vector<std::vector<std::string>> rowsOf(const Ref<DisplayObject>& tip) {
    std::vector<std::vector<std::string>> rows;
    // A row without an addition yields three texts and one with it four, so comparing whole rows
    // also catches a stray or lost column.
    for (const auto& row : findAll<ComparisonLab>(tip)) {
      auto& texts = rows.emplace_back();
      for (const auto& label : findAll<GameLabel>(row)) texts.push_back(label->text());
    }
    return rows;
  }

  void closeByButton(const Ref<DisplayObject>& tip) {
    // The first image button found is taken for the closing one; at() throws if the tip has none,
    // so the test fails instead of tapping nothing.
    const auto buttons = findAll<GameImageButton>(tip);
    tap(buttons.at(0));
  }

  Callback<void(bool)> noteClosing() {
    // Tied to screen and writing to the fixture's own list, so a tip can report for as long as the
    // test runs.
    return {screen, [this](bool flag) { closings.push_back(flag); }};
  }

  // One flag for each report in the order they came in; a tip that reported twice would make the
  // list too long for ElementsAre.
  std::vector<bool> closings;
};

TEST_F(GrowthTips, ARowMakesRoomForWhatWasAdded) {
  const auto plain = screen->add<ComparisonLab>();
  // The empty fourth argument means nothing was added, and no fourth label is made for it.
  plain->init("Level", "3", "5", "", true);
  const auto added = screen->add<ComparisonLab>();
  added->init("Might", "1.2", "1.5", "Might +4");
  const auto xs = [](const Ref<ComparisonLab>& row) {
    std::vector<double> found;
    for (const auto& label : findAll<GameLabel>(row)) found.push_back(label->x());
    return found;
  };
  // The addition pushes the caption left by 24 (50 to 26) and both values by 64 (180 to 116, 296
  // to 232), which leaves room for it at 266.
  EXPECT_THAT(xs(plain), ElementsAre(50, 180, 296));
  EXPECT_THAT(xs(added), ElementsAre(26, 116, 232, 266));
  // The row adds the brackets itself; callers pass the bare text.
  EXPECT_EQ(findAll<GameLabel>(added).back()->text(), "(Might +4)");
}

TEST_F(GrowthTips, APlayerLevelUpComparesTheWholeRiseWithTheStaminaOfEveryLevelInIt) {
  // Two levels at once: the stamina before is what the player had before the first, so the
  // pop-up's old value is what the town showed and its new value what it shows now.
  sheets.add<SheetRoleLevelData>(
      {{.Level = 10, .PartnerLevel = 10, .MaxPower = 69, .AddPower = 20},
       {.Level = 11, .PartnerLevel = 11, .MaxPower = 70, .AddPower = 10},
       {.Level = 12, .PartnerLevel = 12, .MaxPower = 71, .AddPower = 30},
       {.Level = 13, .PartnerLevel = 13, .MaxPower = 72, .AddPower = 40}});
  auto ann = newPlayer();
  // The tip's new stamina is what the player holds now, so 90 stands on the right in all three
  // tips below, and the old value is worked back from it.
  ann->Power = 90;
  enter(ann);
  const auto tip = make<LevelUpTip>(10, 12);
  windows()->toopTip(tip);
  settle();
  // Levels 11 and 12 brought 10 + 30 = 40, so the old stamina is 90 - 40 = 50. The 20 of level 10,
  // where the player already stood, does not count. The cap and the maximum come straight from the
  // rows of levels 10 and 12.
  EXPECT_THAT(rowsOf(tip), ElementsAre(ElementsAre("Player level", "10", "12"),
                                       ElementsAre("Stamina", "50", "90"),
                                       ElementsAre("Max stamina", "69", "71"),
                                       ElementsAre("Hero level cap", "10", "12")));
  closeByButton(tip);
  EXPECT_TRUE(tip->isDisposed());

  // A single level, and a span from the server that no sheet could walk, count the rows within;
  // a rise that brought more than the player holds, as one that came without its stamina, starts
  // from none, never below.
  const auto one = make<LevelUpTip>(12, 13);
  windows()->toopTip(one);
  settle();
  // Level 13 alone brought 40, which again gives 50.
  EXPECT_THAT(rowsOf(one).at(1), ElementsAre("Stamina", "50", "90"));
  constexpr int lowest = std::numeric_limits<std::int32_t>::min();
  constexpr int highest = std::numeric_limits<std::int32_t>::max();
  // All four rows lie within this span and add up to 20 + 10 + 30 + 40 = 100, more than the 90
  // held, so the old value stops at 0 instead of reading -10. Stepping through the span level by
  // level would take over four billion steps.
  const auto wide = make<LevelUpTip>(lowest, highest);
  windows()->toopTip(wide);
  settle();
  EXPECT_THAT(rowsOf(wide).at(1), ElementsAre("Stamina", "0", "90"));
}

TEST_F(GrowthTips, AStarTipShowsTheGrowthGainedAndFromTheSixthStarTheRaisedSpells) {
  // The third argument is the star level. This tip is read without being shown, so its rows and
  // height must be ready once it is built.
  const auto shortTip = make<PlayerStarTip>(sampleHero(maelis, 30, 3), noteClosing());
  EXPECT_EQ(shortTip->height(), 300);
  EXPECT_THAT(rowsOf(shortTip).at(1), ElementsAre("Intellect", "2.5", "3.1", "(Intellect +17)"));
  EXPECT_THAT(findAll<RoleSpellIcon>(shortTip), IsEmpty());

  const auto spellTip = make<PlayerStarTip>(sampleHero(maelis, 30, 7), noteClosing());
  windows()->toopTip(spellTip);
  settle();
  EXPECT_EQ(spellTip->height(), 400);
  const auto icons = findAll<RoleSpellIcon>(spellTip);
  ASSERT_EQ(icons.size(), 4u);
  EXPECT_EQ(icons[0]->x(), 20);
  EXPECT_EQ(icons[3]->x(), 320);

  // The tips built from here on read this row for star 7. With AddLvSpell3 as the one raise in it,
  // the spell of index 3 is the one icon left.
  sheets.add(SheetPartnerStarLevelInfoData{.StarLevel = 7, .StarExp = 0, .AddLvSpell3 = 2});
  const auto oneSpell = make<PlayerStarTip>(sampleHero(maelis, 30, 7), noteClosing());
  ASSERT_EQ(findAll<RoleSpellIcon>(oneSpell).size(), 1u);
  EXPECT_EQ(findAll<RoleSpellIcon>(oneSpell)[0]->spell()->index(), 3);
  // A lone icon stands at 170, midway between the first and last of four at 20 and 320, so the
  // icons are centred as a group.
  EXPECT_EQ(findAll<RoleSpellIcon>(oneSpell)[0]->x(), 170);

  sheets.add(SheetPartnerStarLevelInfoData{.StarLevel = 7, .StarExp = 0});
  const auto noSpell = make<PlayerStarTip>(sampleHero(maelis, 30, 7), noteClosing());
  // The height follows the star level, not the number of icons: star 7 keeps 400 even with no
  // spell to show.
  EXPECT_EQ(noSpell->height(), 400);
  EXPECT_THAT(findAll<RoleSpellIcon>(noSpell), IsEmpty());

  closeByButton(spellTip);
  shortTip->dispose();
  // One tip went by its button and one by dispose, and both entries are false. The two tips that
  // were built just to be read add nothing.
  EXPECT_THAT(closings, ElementsAre(false, false));
}

TEST_F(GrowthTips, AQualityFromTheServerAtTheBottomOfTheRangeOpensItsTipWithoutOverflowing) {
  constexpr int lowest = std::numeric_limits<std::int32_t>::min();
  // The fourth argument is the quality. One step down from the lowest 32-bit value would overflow,
  // which is undefined behaviour for a signed int.
  enter(newPlayer(), {sampleHero(maelis, 30, 1, lowest)});
  const auto tip = make<UpgradeQuality>(Global::roleMgr()->getRoleById(maelis), noteClosing());
  windows()->toopTip(tip);
  settle();
  EXPECT_FALSE(rowsOf(tip).empty());
  closeByButton(tip);
}

TEST_F(GrowthTips, AMountLevelUpShowsZeroForAPropertyThatTheLevelLacks) {
  enter();
  // Mount 3 has property 1 twice, and the first row counts: the tip reads 20, not 99. Property 4
  // is missing for mount 2, so its old value reads 0.
  sheets.add<SheetMountPropData>({{.MountId = 2, .PropId = 1, .PropValue = 12},
                                  {.MountId = 3, .PropId = 1, .PropValue = 20},
                                  {.MountId = 3, .PropId = 1, .PropValue = 99},
                                  {.MountId = 3, .PropId = 4, .PropValue = 8}});
  const auto tip = make<MountLevelUpTip>(2, 3);
  windows()->popUp(tip);
  // The sound is looked for a tenth of a second in, before settle moves the screen on.
  advance(0.1);
  EXPECT_TRUE(isSounding());
  settle();
  const auto rows = rowsOf(tip);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_THAT(rows[0], ElementsAre("Strength", "12", "20"));
  EXPECT_THAT(rows[1], ElementsAre("Intellect", "0", "0"));
  EXPECT_THAT(rows[3], ElementsAre("Vigour", "0", "8"));
  closeByButton(tip);
  EXPECT_TRUE(tip->isDisposed());
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(GrowthTips, AQualityUpShowsTheSpellThatItUnlocksUnlessThereIsNone) {
  enter(newPlayer(), {sampleHero(maelis, 30, 2, 3), sampleHero(tavi, 30, 2, 11)});
  const auto maelisHero = Global::roleMgr()->getRoleById(maelis);
  // The old figures have to be saved before the quality changes, because the tip's left column
  // shows these saved values.
  Global::roleMgr()->saveRoleProp(maelis);
  const std::string oldLife = std::to_string(Global::roleMgr()->saveRoleExcludeEquipmentMaxHp());
  const std::string oldScore =
      std::to_string(Global::roleMgr()->saveRoleExcludeEquipmentCombatScore());
  maelisHero->QualityLevel = 4;
  // Works out PropList and CombatScore again for quality 4; the right column is compared with
  // these.
  Global::roleMgr()->updatePropByRole(maelisHero);
  const auto tip = make<UpgradeQuality>(maelisHero, noteClosing());
  windows()->toopTip(tip);
  settle();
  const auto icons = findAll<RoleSpellIcon>(tip);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->spell()->index(), 3);
  EXPECT_TRUE(shows("New spell: "));
  EXPECT_GE(tip->height(), 310);
  EXPECT_THAT(
      rowsOf(tip),
      ElementsAre(ElementsAre("Life", oldLife, std::to_string(maelisHero->PropList[5])),
                  ElementsAre("Score", oldScore, std::to_string(maelisHero->CombatScore.value()))));
  // The check above would also pass if old and new were the same, so this one proves that the rise
  // changed the life.
  EXPECT_NE(rowsOf(tip)[0][1], rowsOf(tip)[0][2]);

  const auto last = make<UpgradeQuality>(Global::roleMgr()->getRoleById(tavi), noteClosing());
  windows()->toopTip(last);
  settle();
  // Showing the second tip disposed of the first without a tap, which accounts for one of the two
  // reports of true; the dispose below brings the other.
  EXPECT_TRUE(tip->isDisposed());
  EXPECT_EQ(last->height(), 220);
  EXPECT_THAT(findAll<RoleSpellIcon>(last), IsEmpty());
  last->dispose();
  EXPECT_THAT(closings, ElementsAre(true, true));
}

}  // namespace
}  // namespace pelor::test
