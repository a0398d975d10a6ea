#include <algorithm>
#include <cctype>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/LimitGambleRewardDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

// Every English text reads as written words: a caption joined to its value in one text ends in
// one blank, never two; no blank stands before a mark or doubles another; a placeholder is a
// number in braces, and no escape is left for the player to see. No word holds a letter three
// times in a row, as a name joined to "less" did.
TEST_F(SampleWorldTest, TheTextsHaveNoStrayBlanksPlaceholdersOrEscapes) {
  // Texts that speak another language, or name the signs themselves.
  const std::set<std::string_view> asWritten{"switch_Language8", "ContainsIllegalCharacters"};
  const std::regex strayBlank{R"(  | [,.;:!?)]|\( )"};
  const std::regex oddBraces{R"(\{(?!\d+\})|(^|[^{\d])\d*\})"};
  const std::regex tripled{R"(([A-Za-z])\1\1)"};
  int texts = 0;
  for (const Lang::Key& key : Lang::keys()) {
    const std::string text = Lang::textOf(key);
    if (text == key.accessor || asWritten.contains(key.accessor)) continue;
    ++texts;
    SCOPED_TRACE(fmt::format("{} = \"{}\"", key.accessor, text));
    for (const auto& line : std::views::split(text, '\n')) {
      const std::string part(line.begin(), line.end());
      EXPECT_FALSE(std::regex_search(part, strayBlank));
      EXPECT_FALSE(std::regex_search(part, oddBraces));
      EXPECT_FALSE(std::regex_search(part, tripled));
    }
    EXPECT_EQ(text.find('\\'), std::string::npos);
  }
  EXPECT_GT(texts, 1000);
}

// Both questions that sell stamina for gold, the "+"'s and a discount's, and the word after the
// purchase say how much a purchase brings: what the sandbox then gives.
TEST_F(SampleWorldTest, TheQuestionsThatSellStaminaNameWhatAPurchaseBrings) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  servePlayer(*client.visit);
  Player& veteran = client.player();
  veteran.Gold = 10'000;
  veteran.BoughtPowerTime = 0;
  const int before = veteran.Power.value();
  int result = 99;
  client.rpc->BuyPower().callback(client.owner, [&](int code) { result = code; });
  client.flush();
  ASSERT_EQ(result, 0);
  const std::string brings = fmt::format("Buy {} stamina for ", veteran.Power.value() - before);
  EXPECT_NE(Lang::PowerNotEnough_BuyPower_Confirm().find(brings), std::string::npos)
      << Lang::PowerNotEnough_BuyPower_Confirm();
  EXPECT_NE(Lang::SureCostGoldBuyPower().find(brings), std::string::npos)
      << Lang::SureCostGoldBuyPower();
  const std::string brought = fmt::format("{} stamina gained", veteran.Power.value() - before);
  EXPECT_NE(Lang::GotSomePower().find(brought), std::string::npos) << Lang::GotSomePower();
}

// The mines window shows a raid under way only to its raider and to the mine's holder, so a raid
// refused because a band is at the mine says so, and when to try again, both where the client
// refuses it and where the sandbox does; it said that a thief was there, whom the player could not
// find. The band may be the player's own, whose marker the mine shows: the words name no other.
TEST_F(SampleWorldTest, ARaidRefusedForABandAtTheMineHoldsAlsoForThePlayersOwnBand) {
  constexpr int bandAtTheMine = 9512;
  const auto row = SheetErrorCodeData::findByPK(bandAtTheMine);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Text, Lang::Mineral_Statul3());
  EXPECT_THAT(row->Text, testing::HasSubstr("already raiding this mine"));
  for (const char* word : {"thief", "other band"})
    EXPECT_THAT(row->Text, testing::Not(testing::HasSubstr(word))) << word;
}

// One text gives a robbed mine's state in "My mines", in red, and the player's own raid's in "My
// raids", in green: it says that a raid is under way, which holds for the holder and the raider
// alike, and not that the mine is being robbed, which the raider read as its own loss. Beside it in
// "My mines", the raid's bar has a caption of its own.
TEST_F(SampleWorldTest, TheStateOfARobbedMineReadsForItsHolderAndForItsRaiderAlike) {
  EXPECT_EQ(Lang::Mineral_Statul2().find("robbed"), std::string::npos) << Lang::Mineral_Statul2();
  EXPECT_NE(Lang::Mineral_StealTime(), Lang::Mineral_Statul2());
}

// The line-up for a mine leaves out the heroes below its level, without a word of its own: the
// rules say so, with the highest level that each area asks, so that a new hero missing from a
// Goldfall line-up has its reason.
TEST_F(SampleWorldTest, TheMinesRulesNameTheLevelThatEachAreaAsksOfItsHeroes) {
  std::map<int, int> highest;
  for (const auto& mine : SheetMineralInfoData::getDatas())
    highest[mine->MineralArea] = std::max(highest[mine->MineralArea], mine->LimitRoleLevel);
  ASSERT_EQ(highest.size(), 3u);
  const std::string rules = Lang::Mineral_Rules();
  const std::string areas[] = {Lang::Mineral_Partition1(), Lang::Mineral_Partition2(),
                               Lang::Mineral_Partition3()};
  for (const auto& [area, level] : highest) {
    SCOPED_TRACE(area);
    const std::string named = areas[area - 1];
    const auto at = rules.find(fmt::format("level {}", level));
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(rules.find(named, at), std::string::npos) << "the area after its level";
  }
  EXPECT_THAT(rules, testing::HasSubstr("left out of the line-up"));
}

// The limited gamble's line in the events list and its rules say how long a run lasts and how long
// its ranking stays in view afterwards: what the sandbox's runs do.
TEST_F(SampleWorldTest, TheLimitedGamblesWordsGiveTheLengthsOfItsRunAndOfItsRanking) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->character->limitEnd = 0;
  int end = 0;
  int show = 0;
  std::string told;
  client.rpc->handle_UpdateLimitGambleInfo(
      client.owner,
      [&](WireInt e, WireInt s, const RecordList<ResourceDB>&,
          const RecordList<LimitGambleRewardDB>&, const std::string&, const std::string& text) {
        end = e.value();
        show = s.value();
        told = text;
      });
  const int begun = client.world.now();
  enterGamble(*client.visit);
  client.flush();
  ASSERT_GT(end, begun);
  const auto span = [](int seconds) -> std::string {
    if (seconds == 3600) return "an hour";
    if (seconds == 86400) return "a day";
    return fmt::format("{} seconds", seconds);
  };
  EXPECT_THAT(told, testing::StartsWith(fmt::format("For {},", span(end - begun))));
  EXPECT_THAT(Lang::LimitedRuleContent(),
              testing::HasSubstr(fmt::format("stay in view for {} afterwards", span(show - end))));
}

// A guild member away for hours or days reads as "17h" or "3d" beside the others: the hour before
// those reads in the same short form, as the hour that it is under, and not as words of its own.
TEST_F(SampleWorldTest, AGuildMembersTimeAwayReadsInOneShortFormUpToDays) {
  std::string hour = Lang::Hour();
  while (!hour.empty() && hour.back() == ' ') hour.pop_back();
  ASSERT_FALSE(hour.empty());
  EXPECT_THAT(Lang::HalfHour(), testing::EndsWith("1" + hour));
  EXPECT_EQ(Lang::HalfHour().find("ago"), std::string::npos) << Lang::HalfHour();
}

// A date with minutes reads in the form of one on the hour, as the boss of the day's "1/4 at 4:00"
// does, and not as "1/3 at 13h 20m" in the same list; the minutes come as plain numbers.
TEST_F(SampleWorldTest, ADateReadsInOneFormWithOrWithoutMinutes) {
  EXPECT_EQ(Common::Substitute(Lang::DateString2(), 1, 3, 13), "1/3 at 13:00");
  for (const int minute : {5, 20, 59}) {
    const std::string date = Common::Substitute(Lang::DateString1(), 1, 3, 13, minute);
    SCOPED_TRACE(date);
    EXPECT_THAT(date, testing::StartsWith("1/3"));
    EXPECT_THAT(date, testing::EndsWith(" 13:00"));
    EXPECT_THAT(date, testing::HasSubstr(std::to_string(minute) + Lang::Minutes()));
  }
}

// The events list names the VIP event as its window's title does, in the same case.
TEST_F(SampleWorldTest, TheVipEventIsListedUnderItsWindowsTitle) {
  constexpr int vipEvent = 22;
  const auto row = SheetActivityConfigData::findByPK(vipEvent);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Title, Lang::VipRewardTitle());
}

// The word shown for every credited purchase holds for the month card, which brings no gold at
// once: it said that gold had arrived. A purchase that raises the VIP level names the new one.
TEST_F(SampleWorldTest, ThePurchasesWordsHoldForTheMonthCardAndNameARisenVipLevel) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  Player& veteran = client.player();
  const int gold = veteran.Gold.value();
  const int vip = veteran.VipLevel.value();
  const auto next = SheetVipLevelData::findByPK(vip + 1);
  ASSERT_TRUE(next);
  veteran.VipExp = next->RechargeAmount - 1;  // the card's experience brings the next level
  std::vector<std::string> notices;
  client.rpc->handle_GamePrompt(client.owner,
                                [&](int prompt, const std::vector<std::string>& args) {
                                  const auto row = SheetErrorCodeData::findByPK(prompt);
                                  notices.push_back(row ? Common::Substitute(row->Text, args) : "");
                                });
  constexpr int monthCard = 2;
  ASSERT_TRUE(creditPurchase(*client.visit, monthCard, "card"));
  client.world.advance(2000);
  client.flush();
  ASSERT_EQ(veteran.Gold.value(), gold);
  std::string word = Lang::RechargeSuccess();
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(word.find("gold"), std::string::npos) << Lang::RechargeSuccess();
  EXPECT_THAT(notices, testing::ElementsAre(fmt::format("You have risen to VIP {}!", vip + 1)));
}

}  // namespace
}  // namespace pelor::sandbox
