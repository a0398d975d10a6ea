#include "ui/toolkit/boards/PlayerBoardCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr int nameSize = 16;
constexpr int smallestNameSize = 12;

}  // namespace

PlayerBoardCell::PlayerBoardCell(const PlayerBoardLayout& layout) : layout_(layout) {}

PlayerBoardCell::~PlayerBoardCell() = default;

void PlayerBoardCell::initialize() {
  setSize(layout_.width, Height);
  addChild({.width = layout_.width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 8, .y = 20});
  head_ = add<PlayerIcon>({.x = layout_.headX, .y = 10}, 0.8);
  head_->setTouchable(false);
  name_ = add<GameLabel>({.x = layout_.nameX, .y = 14}, "", LabelStyle{.size = nameSize});
  score_ =
      add<TitleLabel>({.x = layout_.nameX, .y = 44}, layout_.scoreTitle ? layout_.scoreTitle() : "",
                      "", TitleLabelStyle{.size = 14});
  if (layout_.bands) {
    rewards_ = add<RankBandRewards>({.x = layout_.rewardsX, .y = 10}, layout_.bands, 0,
                                    layout_.mostRewards);
  }
}

void PlayerBoardCell::commitData() {
  const ActivityRankDB& entry = *item();
  badge_->setRank(entry.Rank);
  head_->setPlayerInfo(entry.RoleId, entry.Level);
  const bool own = entry.Id == Global::dataMgr()->player()->entityId;
  name_->setText(entry.playerName());
  name_->setFontSize(nameSize);
  fitToWidth(*name_, layout_.nameWidth, smallestNameSize);
  name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
  score_->setValue(entry.score.value());
  if (rewards_) rewards_->setRank(entry.Rank);
}

}  // namespace pelor
