/*
 * Draws one row of the recharge bag list and keeps its countdown running. initialize creates the
 * fixed parts, then commitData fills them from the current item and starts ticker_, which calls
 * tick every half second. The bag picture is the one child made anew for an item, so commitData
 * disposes of the previous one first. tick reads the item afresh on each call and stops the ticker
 * once the row holds none.
 */
#include "ui/guild/GuildRechargeCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetGuildRechargeRewardData.h"
#include "game/records/PlayerIdDB.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::ui::guild {
namespace {

constexpr double tickSeconds = 0.5;

}  // namespace

// Callers pass the sheet row's Icon, not the bag's RechargeId. Icon 2 gives the second title,
// while Icon 4 gives "" and leaves the name label blank.
std::string GuildRechargeCell::bagTitle(int kind) {
  switch (kind) {
    case 1:
      return Lang::GuildRechargeBagTitle1();
    case 2:
      return Lang::GuildRechargeBagTitle2();
    case 3:
      return Lang::GuildRechargeBagTitle3();
    default:
      return "";
  }
}

void GuildRechargeCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  head_ = add<PlayerIcon>({.x = 8, .y = 10, .scale = 0.7}, 0.7);
  buyer_ =
      add<GameLabel>({.x = 78, .y = 24, .width = 170}, "", LabelStyle{.color = kWhite, .size = 18});
  bagName_ = add<GameLabel>({.x = 320, .y = 24, .width = 150}, "", LabelStyle{.size = 16});
  left_ = add<TitleLabel>({.x = 480, .y = 24}, Lang::Guild_Recharge3(), "",
                          TitleLabelStyle{.valueColor = 0x00FF00, .size = 16});
}

void GuildRechargeCell::commitData() {
  const GuildRechargeDB& bag = *item();
  // A row is reused for other bags: whatever this bag lacks must not show the last one's.
  const auto& buyer = bag.PlayerInfo;
  head_->setVisible(buyer != nullptr);
  if (buyer) head_->setPlayerInfo(buyer->RoleId, buyer->Level);
  buyer_->setText(buyer ? buyer->playerName() : "");
  if (bag_) bag_->dispose();
  bag_ = nullptr;
  bagName_->setText("");
  // A bag that the sheet lacks shows without its picture and name.
  if (const auto row = SheetGuildRechargeRewardData::findByPK(bag.RechargeId)) {
    bag_ = addChild({.x = 260, .y = 8, .touchable = false},
                    Res::getImage("bg/bag_" + std::to_string(row->Icon)));
    if (const std::string title = bagTitle(row->Icon); !title.empty()) bagName_->setText(title);
  }
  // Called once directly, so that a reused row does not show the previous bag's time until the
  // first half second is over.
  tick();
  ticker_.start(tickSeconds, {this, &GuildRechargeCell::tick});
}

void GuildRechargeCell::tick() {
  const auto bag = item();
  if (!bag) return ticker_.stop();
  const double left = bag->EndTime - Common::nowSeconds();
  // Clamping comes before the cast because a double outside int's range has no defined conversion.
  // With 90.7 seconds left the label gets 90, and a bag that ended 3 seconds ago gets 0.
  left_->setValue(Common::formatTime(static_cast<int>(std::clamp(left, 0.0, 2e9))));
}

}  // namespace pelor::ui::guild
