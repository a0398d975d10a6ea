/*
 * Puts a badge and a PartnerName on a background. Background and name label are made on creation,
 * so setRole must come after it, with a hero that has its sheet row, which names the badge.
 */
#include "ui/toolkit/heroes/NamePane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/Role.h"
#include "ui/toolkit/heroes/PartnerName.h"

namespace pelor {
namespace {

constexpr Point badgeAt{6, 5};
constexpr double nameWidth = 129;

}  // namespace

NamePane::NamePane() = default;

NamePane::~NamePane() = default;

void NamePane::onCreate() {
  Sprite::onCreate();
  addChild(Res::getImage("images/role_name_bg1"));
  nameLable_ = add<PartnerName>({.x = 40, .y = 8}, nameWidth);
}

void NamePane::setRole(Ref<Role> role) {
  roledata_ = std::move(role);
  // Each call makes a new badge, so the old one goes first, or they would pile up.
  if (propImg_) propImg_->dispose();
  propImg_ = addChild(
      {badgeAt.x, badgeAt.y},
      Res::getImage("roleIcon/outputtype/" + std::to_string(roledata_->Model->OutputType)));
  nameLable_->setRole(roledata_);
}

}  // namespace pelor
