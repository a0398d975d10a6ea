#include "ui/tradinggacha/TandingGachaRankCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/RankRewardDB.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/rewards/RankBandRewards.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::tradinggacha {
namespace {

/// The event's reward band of the board that covers the rank.
Ref<RankRewardDB> bandOf(int board, int rank) {
  return Global::dataMgr()->getTandingGachaRankReward(board, rank);
}

/// A long name takes a smaller font, and is cut short of the rewards with "..." below that.
constexpr double nameWidth = 134;
constexpr int nameSize = 16;
constexpr int smallestNameSize = 12;

}  // namespace

TandingGachaRankCell::~TandingGachaRankCell() = default;

void TandingGachaRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 8, .y = 20});
  head_ = add<PlayerIcon>({.x = 84, .y = 10}, 0.8);
  head_->setTouchable(false);
  name_ = add<GameLabel>({.x = 166, .y = 14}, "", LabelStyle{.size = nameSize});
  score_ =
      add<TitleLabel>({.x = 166, .y = 44}, Lang::SpanRank_Score(), "", TitleLabelStyle{.size = 14});
  rewards_ = add<RankBandRewards>({.x = 306, .y = 10}, &bandOf, 0, MostRewards);
}

void TandingGachaRankCell::commitData() {
  const ActivityRankDB& entry = *item();
  badge_->setRank(entry.Rank);
  head_->setPlayerInfo(entry.RoleId, entry.Level);
  const bool own = entry.Id == Global::dataMgr()->player()->entityId;
  name_->setText(entry.playerName());
  name_->setFontSize(nameSize);
  fitToWidth(*name_, nameWidth, smallestNameSize);
  name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
  score_->setValue(entry.score.value());
  rewards_->setRank(entry.Rank);
}

}  // namespace pelor::ui::tradinggacha
