#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "game/records/ZMGGuildRankDB.h"
#include "tests/ui/guild/GuildRaceTest.h"
#include "ui/guild/zmg/ZMGJoinRankCell.h"
#include "ui/guild/zmg/ZMGJoinRankPane.h"
#include "ui/toolkit/labels/RankBadge.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::guild::ZMGJoinRankCell;
using ui::guild::ZMGJoinRankPane;

TEST_F(GuildRace, TheRankingNumbersTheGuildsInReplyOrder) {
  windows()->popUp(make<ZMGJoinRankPane>());
  settle();
  RecordList<ZMGGuildRankDB> ranked;
  for (const auto& name : {"Crows", "Wolves", "Ember", "Fen"}) {
    auto entry = make<ZMGGuildRankDB>();
    entry->Id = ownGuild;
    entry->Name = name;
    entry->Level = 3;
    entry->Score = 900;
    ranked.push_back(entry);
  }
  // An absent guild keeps its place: the guilds after it keep their numbers.
  ranked.insert(ranked.begin() + 2, nullptr);
  server.take<request::ZMGRequestGuildRank>().reply(1, ranked);
  settle();
  std::vector<int> ranks;
  for (const auto& cell : findAll<ZMGJoinRankCell>(stage.get()))
    if (cell->item()) ranks.push_back(cell->badge()->rank());
  EXPECT_THAT(ranks, ElementsAre(1, 2, 4, 5));
  EXPECT_TRUE(shows("LV.3"));
  EXPECT_TRUE(shows("EXP: 900")) << "a blank after the colon, as other windows write their figures";
}

// The explanation under the ranking writes its lines in cyan and green: its ground is dark enough
// for them to read, by the contrast ratio that is asked of text, 4.5 or more.
TEST_F(GuildRace, TheRankingsExplanationReadsOnItsGround) {
  const auto block = screen->add<ui::guild::ZMGRankInstructions>({.x = 100, .y = 100});
  settle();
  const Bitmap shown = stage.picture();
  const double pixels = shown.height() / 450.0;
  const auto luminance = [](double red, double green, double blue) {
    const auto channel = [](double value) {
      value /= 255;
      return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue);
  };
  // The ground: the middle luminance of the block's inside, where the words take little room.
  std::vector<double> ground;
  const Rect inside = block->globalBounds();
  for (int y = static_cast<int>((inside.y + 8) * pixels);
       y < static_cast<int>((inside.bottom() - 8) * pixels); y += 2) {
    for (int x = static_cast<int>((inside.x + 8) * pixels);
         x < static_cast<int>((inside.right() - 8) * pixels); x += 2) {
      const Rgba pixel = shown.pixel(x, y);
      ground.push_back(luminance(pixel.red, pixel.green, pixel.blue));
    }
  }
  ASSERT_FALSE(ground.empty());
  std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
  const double back = ground[ground.size() / 2];
  for (const Rgb color : {Rgb{0x00F6FF}, Rgb{0x00FF00}}) {
    const double words = luminance((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    EXPECT_GE((std::max(words, back) + 0.05) / (std::min(words, back) + 0.05), 4.5) << color;
  }
}

}  // namespace
}  // namespace pelor::test
