#include "ui/ranks/SpanGuildRankCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/CombinedName.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/Player.h"
#include "game/records/RankRewardDB.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/rewards/RankBandRewards.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::ranks {
namespace {

/// The ranking's reward band of the board that covers the rank.
Ref<RankRewardDB> bandOf(int board, int rank) {
  return Global::activityMgr()->getSpanRankReward(board, rank);
}

/// The name's column, left of the rewards: a long name takes a second line, no more, and the
/// points follow it.
constexpr double nameX = 90;
constexpr double nameY = 14;
constexpr double nameWidth = 150;
constexpr double twoLines = 39;
constexpr double scoreGap = 10;

}  // namespace

SpanGuildRankCell::~SpanGuildRankCell() = default;

void SpanGuildRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 8, .y = 20});
  name_ = add<GameLabel>({.x = nameX, .y = nameY, .width = nameWidth}, "",
                         LabelStyle{.size = 16, .wrap = true});
  name_->setClipRect(Rect{0, 0, nameWidth, twoLines});
  score_ = add<TitleLabel>({.x = nameX, .y = 44}, Lang::SpanRank_Score(), "",
                           TitleLabelStyle{.size = 14});
  rewards_ = add<RankBandRewards>({.x = 246, .y = 10}, &bandOf, 1, MostRewards);
}

void SpanGuildRankCell::commitData() {
  const GuildSpanRankDB& entry = *item();
  badge_->setRank(entry.Rank);
  const EntityId& ownGuild = Global::dataMgr()->player()->GuildId;
  const bool own = !ownGuild.isEmpty() && entry.guildId == ownGuild;
  name_->setText(CombinedName::getPlayerName(entry.guildId, entry.guildName));
  name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
  name_->validate();
  score_->setY(nameY + std::min(name_->height(), twoLines) + scoreGap);
  score_->setValue(entry.score.value());
  rewards_->setRank(entry.Rank);
}

}  // namespace pelor::ui::ranks
