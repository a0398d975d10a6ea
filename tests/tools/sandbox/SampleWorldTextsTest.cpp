#include <ranges>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/records/Player.h"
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

// Both questions that sell stamina for gold, the "+"'s and a discount's, say how much a purchase
// brings: what the sandbox then gives.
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
}

// The mines window shows a raid under way only to its raider and to the mine's holder, so a raid
// refused because another band is at the mine says so, and when to try again, both where the
// client refuses it and where the sandbox does; it said that a thief was there, whom the player
// could not find.
TEST_F(SampleWorldTest, ARaidRefusedForAnotherBandSaysWhoseAndWhatToDo) {
  constexpr int anotherBand = 9512;
  const auto row = SheetErrorCodeData::findByPK(anotherBand);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Text, Lang::Mineral_Statul3());
  EXPECT_THAT(row->Text, testing::HasSubstr("Another band"));
  EXPECT_THAT(row->Text, testing::Not(testing::HasSubstr("thief")));
}

}  // namespace
}  // namespace pelor::sandbox
