/*
 * Fills one cell of the hero list and turns a tap on it into a HeroTap for the callback given at
 * construction. setRole drives everything: it asks isGet whether the hero is owned, refreshes
 * icon, picture and name, then hands over to showOwned or showProgress. These two draw in the same
 * place, so each disposes what the other built, and both end by setting the red dot. The
 * soul-stone count behind the progress also serves the free functions summonProgress and
 * canSummon.
 */
#include "ui/partner/RoleIconCell.h"

#include <string>

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Role.h"
#include "ui/partner/EquipLittleIcon.h"
#include "ui/toolkit/bars/GameProgressBarMask.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/heroes/PartnerName.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::ui::partner {
namespace {

constexpr double iconScale = 0.8;
constexpr double textX = 76;
constexpr double slotsY = 48;
constexpr double proSide = 30;

int heldStones(const SheetPartnerInfoData& partner) {
  return Global::bagMgr()->getItemCountById(partner.SoulStoneID);
}

}  // namespace

double summonProgress(const Role& role) {
  const auto partner = role.partnerInfo();
  // Leaves before the division when there is no partner row or the need is not positive.
  if (!partner || partner->SummonNeedsSoulStone <= 0) return 0;
  // The cast avoids an integer division, which would give 0 for every partial count. 30 stones of
  // 40 give 0.75, and 50 of 40 are capped at 1.
  return std::min(1.0, static_cast<double>(heldStones(*partner)) / partner->SummonNeedsSoulStone);
}

bool canSummon(const Role& role) {
  const auto partner = role.partnerInfo();
  return partner && heldStones(*partner) >= partner->SummonNeedsSoulStone;
}

RoleIconCell::RoleIconCell(bool isCalled, Tapped tapped)
    : isCalled_(isCalled), tapped_(std::move(tapped)) {}

RoleIconCell::~RoleIconCell() = default;

void RoleIconCell::onCreate() {
  SpriteButton::onCreate();
  // It takes the taps of the whole cell.
  addChild({.width = Width, .height = Height}, Common::gameImage("roleIcon/hero_item"));
  icon_ = add<RoleIcon>({.x = 10, .y = 7, .scale = iconScale, .touchable = false});
  name_ = add<PartnerName>({.x = textX - 8, .y = 6, .touchable = false}, 117);
  on(Event::Triggered, this, &RoleIconCell::onTap);
}

// Looks the hero up by id at each call, so the answer follows the role manager and not the moment
// of setRole. A cell built with isCalled false answers false without a lookup.
bool RoleIconCell::isGet() const {
  return isCalled_ && role_ && Global::roleMgr()->getRoleById(role_->RoleId) != nullptr;
}

void RoleIconCell::setRole(Ref<Role> role) {
  role_ = std::move(role);
  if (!role_ || !role_->Model) return;
  const bool owned = isGet();
  // The star level is written into the shared Role record itself, and it has to happen before the
  // icon and the name read that record below.
  if (!owned) {
    // Shown with the stars that a summons gives.
    if (const auto partner = role_->partnerInfo()) role_->StarLevel = partner->InitStarLevel;
  }
  icon_->setShowLevel(owned);
  icon_->setDisabled(!owned);
  icon_->setData(role_);
  // The picture depends on the hero's OutputType, so a cell given another hero drops the old image
  // first; otherwise the images would pile up.
  if (proIcon_) disposeAndReset(proIcon_);
  proIcon_ = addChild(
      {.x = Width - proSide - 6, .y = 8, .width = proSide, .height = proSide, .touchable = false},
      Common::gameImage("roleIcon/outputtype/" + std::to_string(role_->Model->OutputType)));
  name_->setRole(role_);
  if (owned) {
    showOwned();
  } else {
    showProgress();
  }
  offerToGuide();
}

void RoleIconCell::showOwned() {
  disposeAndReset(bar_);
  bool anySlot = false;
  for (int index = 0; index < Role::EquipmentSlots; ++index) {
    auto& slot = equipIcon_[index];
    if (!slot) {
      slot = add<EquipLittleIcon>(
          {.x = textX + index * (EquipLittleIcon::Side + 1), .y = slotsY, .touchable = false},
          index);
    }
    // The call stands left of the || so that it runs for every slot. The other way round, slots
    // after the first true one would keep their old content.
    anySlot = slot->setRole(*role_) || anySlot;
  }
  setRedDot(anySlot);
}

void RoleIconCell::showProgress() {
  for (auto& slot : equipIcon_) disposeAndReset(slot);
  if (!bar_) {
    bar_ = add<GameProgressBarMask>({.x = textX, .y = slotsY, .touchable = false}, true);
    bar_->setSkin("roleIcon/bar_bg", "roleIcon/bar");
  }
  const auto partner = role_->partnerInfo();
  const int need = partner ? partner->SummonNeedsSoulStone : 0;
  const int held = partner ? heldStones(*partner) : 0;
  bar_->setPercent(summonProgress(*role_));
  // A missing partner row counts as a need of 0, and that is not summonable here. Holding 12 of 30
  // reads "12/30" without a dot; at 30 the text changes and the dot appears.
  const bool summonable = need > 0 && held >= need;
  bar_->setLable(summonable ? Lang::Can_Call() : std::to_string(held) + "/" + std::to_string(need));
  setRedDot(summonable);
}

void RoleIconCell::setRedDot(bool shown) {
  // The image itself is the state: asking for what is already there does nothing, so no second dot
  // is added.
  if (shown == (errorIcon_ != nullptr)) return;
  if (!shown) return disposeAndReset(errorIcon_);
  // The negative y puts the dot above the cell's edge; RoleContent::top() keeps that much room
  // over the first row of the first grid.
  errorIcon_ = addChild({.x = Width - 26, .y = -DotOverhang, .touchable = false},
                        Common::gameImage("roleIcon/talent"));
}

void RoleIconCell::offerToGuide() {
  // The namespace is needed, since the member of the same name hides the free function in this
  // scope.
  if (role_->RoleId == 17) pelor::offerToGuide(Ref<DisplayObject>(this), {26, 36, 48, 69});
  if (role_->RoleId == 6) pelor::offerToGuide(Ref<DisplayObject>(this), {63});
}

void RoleIconCell::onTap() {
  if (role_ && tapped_) tapped_(HeroTap{role_, isGet(), {x(), y()}});
}

void RoleIconCell::onDispose() {
  tapped_ = nullptr;
  role_ = nullptr;
  icon_ = nullptr;
  name_ = nullptr;
  proIcon_ = nullptr;
  for (auto& slot : equipIcon_) slot = nullptr;
  bar_ = nullptr;
  errorIcon_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::partner
