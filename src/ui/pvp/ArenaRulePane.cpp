/*
 * Lays out the rules as one scrolling column. A running `y` places each part below the last, so
 * the parts must be added from top to bottom. The rank given to the constructor decides the best
 * rank, the band and the reward, and the reward table comes from the data manager.
 */
#include "ui/pvp/ArenaRulePane.h"

#include <algorithm>

#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetArenaRankRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/pvp/RankReward.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/TitleImage.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::pvp {
namespace {

constexpr double areaX = 40;
constexpr double areaY = 44;
// The same margin on both sides leaves 560 - 2 * 40 = 480.
constexpr double textWidth = ArenaRulePane::Width - 2 * areaX;
constexpr double gap = 10;
constexpr Rgb headingColor = 0xFFDE00;

/// The best rank to show beside the rank held: the record holds none, 0, until the server records
/// one, as for a player placed in the arena since entering, whose rank held is the best so far;
/// and no best is worse than the rank held.
int bestRank(int rank) {
  // With rank 90 held, a record of 50 gives 50, a record of 120 gives 90, and a record of 0 gives
  // 90.
  const int recorded = Global::dataMgr()->player()->ArenaHighestRank;
  return recorded > 0 ? std::min(recorded, rank) : rank;
}

}  // namespace

ArenaRulePane::ArenaRulePane(int rank)
    : DialogFrame(Width, Height, Lang::Arena_Rules()), rank_(rank) {}

ArenaRulePane::~ArenaRulePane() = default;

// A `maxRank` of -1 means a band without an end. The rank itself is named only when the band holds
// a single rank: 3 in 3 to 3 gives rank 3, while 15 in 11 to 20 gives the band from 11 to 20.
std::string ArenaRulePane::bandName(int rank, int minRank, int maxRank) {
  if (maxRank == minRank) return Common::Substitute(Lang::RankNum(), rank);
  if (maxRank == -1) return Common::Substitute(Lang::RankNumAfter(), minRank);
  return Common::Substitute(Lang::RankNumBetween(), minRank, maxRank);
}

void ArenaRulePane::onCreate() {
  DialogFrame::onCreate();
  const auto area = add<ScrollContainer>(
      {.x = areaX, .y = areaY, .width = textWidth, .height = Height - areaY - 16});
  const auto& content = area->content();
  double y = 0;
  content->add<LaceBg>({.y = y}, static_cast<int>(textWidth), 40);
  content->add<TitleImage>({.x = 16, .y = y + 6}, Lang::Arena_HistoryBestRank(), bestRank(rank_));
  y += 40 + gap;

  // Without a row `y` stays at 50, and the heading moves up into the band's place.
  if (const auto row = Global::dataMgr()->getArenaRankRewardByRank(rank_)) {
    const std::string band = Common::setColorToString(bandName(rank_, row->MinRank, row->MaxRank),
                                                      AssetsPack::LABEL_GREEN);
    // The band carries its own colour within the sentence, hence the html style.
    band_ = content->add<GameLabel>({.y = y, .width = textWidth},
                                    Common::Substitute(Lang::KeepCurrentRank(), band),
                                    LabelStyle{.size = 16, .html = true, .wrap = true});
    // The text wraps, so its height is known only after layout, and the next part is placed by it.
    band_->validate();
    y += band_->height() + gap;
    reward_ = content->add<RankRewardLine>({.y = y}, 0.8);
    reward_->setRank(rank_);
    // The reward line is given a fixed 30 rather than being measured.
    y += 30 + gap;
  }

  const auto heading = content->add<GameLabel>({.y = y, .width = textWidth}, Lang::ArenaFightRule(),
                                               LabelStyle{.color = headingColor, .size = 18});
  heading->validate();
  y += heading->height() + gap;
  content->add<GameLabel>({.y = y, .width = textWidth}, Lang::ArenaRules(),
                          LabelStyle{.size = 16, .leading = 5, .wrap = true});
}

}  // namespace pelor::ui::pvp
