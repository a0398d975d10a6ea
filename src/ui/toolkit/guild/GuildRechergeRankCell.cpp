/*
 * Draws one member's row of the recharge ranking. `initialize` builds the fixed parts once, and
 * `commitData` fills them from the row's record. The rank comes from that record, where the dialog
 * wrote it, and the quest's target from the argument of the list that owns the cell.
 */
#include "ui/toolkit/guild/GuildRechergeRankCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/guild/GuildRechargeRank.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

/// Chairman, vice-chairman, official and member have a name; any other position none.
std::string positionName(int position) {
  // The range test keeps unnamed positions away from the lookup and gives them an empty text.
  return position >= 1 && position <= 4 ? Enums::GuildPositionText(position) : "";
}

}  // namespace

void GuildRechergeRankCell::initialize() {
  setSize(Width, Height);
  // Added first, so that the other parts are drawn over it.
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 6, .y = 14});
  head_ = add<PlayerIcon>({.x = 84, .y = 8, .touchable = false}, 0.8);
  name_ = add<GameLabel>({.x = 164, .y = 10}, "", LabelStyle{.size = 16});
  position_ = add<GameLabel>({.x = 164, .y = 34}, "",
                             LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
  // This caption is the same for each member, so no reference to it is kept.
  add<GameLabel>({.x = 164, .y = 58}, Lang::GuildRechargeRankMsg(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
  gold_ = add<ResIconLabel>({.x = 280, .y = 54}, ResourceAmount{.type = Enums::eResourceType_Gold});
  share_ = add<TitleLabel>({.x = 360, .y = 20}, Lang::GuildRechargeRankProportion(), "",
                           TitleLabelStyle{.size = 16});
}

// Writes each part that varies, whatever the record holds, so nothing of an earlier member is left
// if the cell is given another.
void GuildRechergeRankCell::commitData() {
  const GuildRechargePlayerDB& member = *item();
  badge_->setRank(member.rank);
  head_->setPlayerInfo(member.RoleId, member.Level);
  // The player's own row is found by `Id`, whereas the portrait takes `RoleId`.
  const bool own = member.Id == Global::dataMgr()->player()->entityId;
  name_->setText(member.playerName());
  // Both colours are set explicitly; setting only the green would leave it on a cell that later
  // shows someone else.
  name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
  position_->setText(positionName(member.Position));
  gold_->setCount(member.RechargeValue.value());
  const auto list = owner();
  // A cell without a list, or a list without an argument, gives a target of 0, which
  // `rechargeShare` answers with "0%".
  const int target = list ? list->arg().valueOr(0) : 0;
  // Not capped: 1500 recharged against a target of 1000 is a share of 150 percent.
  share_->setValue(rechargeShare(member.RechargeValue, target));
}

}  // namespace pelor
