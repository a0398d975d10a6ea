/*
 * Checks small game rules: colour markup, the colour of a talent value, the names and types of
 * discount actions, ladder tiers and basic item properties. The rules are free functions that read
 * the loaded sheets or fixed tables, so a test adds the rows it needs and then asks. Values
 * outside a rule's range get a default or an empty result here, not an exception.
 */
#include <gmock/gmock.h>

#include "game/data/common/Colors.h"
#include "game/data/common/DiscountActions.h"
#include "game/data/common/SheetRules.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetLadderRewardData.h"
#include "game/data/sheets/SheetTalentProsData.h"
#include "tests/support/data/TestSheets.h"

namespace pelor::Common {
namespace {

class Rules : public testing::Test {
 protected:
  test::TestSheets sheets;
};

TEST_F(Rules, ColourMarkupHasNoLeadingZeros) {
  // The colour is printed as a plain hexadecimal number: 0x00FF00 becomes ff00, and the 0 for an
  // unknown quality becomes a single digit. Without a size argument the size is 14.
  EXPECT_EQ(formatTextColor("x", 2), "<font color='#ff00' size='14'>x</font>");
  EXPECT_EQ(setColorToString("x", ItemColor(7), 18), "<font color='#0' size='18'>x</font>");
  EXPECT_EQ(ItemColor(-1), 0U);
}

TEST_F(Rules, ATalentValueTakesTheColourOfItsFirstRange) {
  // After the 5 come four ranges: 1 to 10, 10 to 20, 21 to 30 and 31 to 40. The value 10 lies in
  // two of them and takes the first one's colour; 41 lies in none and gets that same colour.
  sheets.add(SheetTalentProsData{5, 1, 10, 10, 20, 21, 30, 31, 40});
  const std::pair<int, std::uint32_t> cases[] = {
      {10, 0x00FF00}, {11, 0x00F6FF}, {21, 0xFF00FF}, {40, 0xFF3C00}, {41, 0x00FF00}};
  for (const auto& [value, color] : cases) EXPECT_EQ(getTalentProColor(5, value), color) << value;
}

TEST_F(Rules, ADiscountActionNamesAShopOrAChallengeOrNothing) {
  EXPECT_EQ(getShopNameByActionId(4), "Arena_Shop1");
  EXPECT_EQ(getChallengeNameByActionId(16), "ChallengeMoney");
  for (const int action : {1, 10, 11, 20}) EXPECT_FALSE(getShopNameByActionId(action)) << action;
  for (const int action : {9, 10, 20}) EXPECT_FALSE(getChallengeNameByActionId(action)) << action;

  // Action 10 has a type although it names neither a shop nor a challenge; 20 is unknown and gives
  // 0.
  const std::pair<int, int> types[] = {{4, 4}, {9, 5}, {10, 8}, {16, 9}, {20, 0}};
  for (const auto& [action, type] : types) EXPECT_EQ(getdiscountTypeByActionId(action), type);
}

TEST_F(Rules, TheLastLadderTierIsOpenEnded) {
  // A MaxScore of -1 means no upper limit, so 5000 falls in the second tier. The score -1 lies
  // below both minimums and must not match that marker.
  sheets.add<SheetLadderRewardData>({{.MaxScore = 999}, {.MinScore = 1000, .MaxScore = -1}});
  EXPECT_EQ(getSheetLadderRewardByScore(999)->MinScore, 0);
  EXPECT_EQ(getSheetLadderRewardByScore(5000)->MinScore, 1000);
  EXPECT_FALSE(getSheetLadderRewardByScore(-1));
}

TEST_F(Rules, BasicPropertiesAreThoseOfTypeZero) {
  sheets.add<SheetEquipmentPropData>({{.ItemId = 1, .Type = 1}, {.ItemId = 1}, {.ItemId = 2}});
  // Rows 0 and 1 both belong to item 1, but only row 1 has its Type left at 0.
  EXPECT_THAT(getItemBasicProps(1), testing::ElementsAre(SheetEquipmentPropData::getDatas()[1]));
  EXPECT_TRUE(getItemBasicProps(3).empty());
}

}  // namespace
}  // namespace pelor::Common
