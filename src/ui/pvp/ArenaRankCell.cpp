/*
 * Shows one player of the arena's ranking. `initialize` lays out the parts, and `commitData`
 * refills all that depends on the record, so a cell can pass from one player to another. The rank
 * feeds both the badge and the reward line, while the head gets the whole record because it asks
 * the server for the line-up itself.
 */
#include "ui/pvp/ArenaRankCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/pvp/ArenaTriggeredSprite.h"
#include "ui/pvp/RankReward.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::pvp {
namespace {

/// The portrait's frame at its full size.
constexpr double headSize = 80;

}  // namespace

void ArenaRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 8, .y = 14});
  // The portrait is drawn inside the head at 0.8 of its size, and the head is sized to match: 80 *
  // 0.8 = 64 each way.
  head_ = add<ArenaTriggeredSprite>({.x = 84, .y = 6});
  portrait_ = head_->add<PlayerIcon>(0.8);
  // The head takes the taps on the portrait and its badge.
  head_->setSize(headSize * 0.8, headSize * 0.8);
  name_ = add<GameLabel>({.x = 170, .y = 10}, "", LabelStyle{.size = 16});
  power_ =
      add<TitleLabel>({.x = 170, .y = 34}, Lang::Arena_Capacity(), "", TitleLabelStyle{.size = 14});
  add<GameLabel>({.x = 170, .y = 58}, Lang::Arena_RankReward(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
  reward_ = add<RankRewardLine>({.x = 270, .y = 54}, 0.8);
}

void ArenaRankCell::commitData() {
  const ArenaPlayerDB& entry = *item();
  badge_->setRank(entry.Rank);
  portrait_->setPlayerInfo(entry.RoleId, entry.Level);
  // This also drops the line-up that the head kept for the player before.
  head_->setArenaDB(item());
  const bool own = entry.Id == Global::dataMgr()->player()->entityId;
  name_->setText(entry.playerName());
  // Both colours are set, so a cell that was green for the player's own row turns white again for
  // another.
  name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
  power_->setValue(entry.CombatPower);
  reward_->setRank(entry.Rank);
}

}  // namespace pelor::ui::pvp
