/*
 * Shows a hero's name and quality step as two pictures side by side. setRole reduces the hero to
 * two picture numbers; a change in either makes draw start a load, loaded replaces both pictures
 * together and marks the layout invalid, and the next draw centres them.
 */
#include "ui/toolkit/heroes/PartnerName.h"

#include <algorithm>
#include <array>

#include "assets/res/ResLoadingGroup.h"
#include "engine/base/Error.h"
#include "engine/display/Image.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/Role.h"

namespace pelor {
namespace {

const std::string namePath = "roleIcon/rolename/";

/// The quality levels that bear a step within their colour, in order: their step picture is
/// numbered by the position here, from 1.
constexpr std::array steppedLevels{3, 5, 6, 8, 9, 10, 12, 13, 14, 15};

}  // namespace

PartnerName::PartnerName(double w) : w_(w) {}

PartnerName::~PartnerName() = default;

int PartnerName::suffixOf(int qualityLevel) {
  // Level 8 stands fourth in the table and gives 4; level 4 is not in it and gives 0.
  const auto found = std::ranges::find(steppedLevels, qualityLevel);
  return found == steppedLevels.end() ? 0 : static_cast<int>(found - steppedLevels.begin()) + 1;
}

void PartnerName::setRole(Ref<Role> role) {
  if (!role) throw Error("A hero's name needs a hero");
  role_ = std::move(role);
  change(roleId_, role_->Model->Shape, Invalid::Data);
  change(roleLevel_, suffixOf(role_->QualityLevel), Invalid::Data);
}

void PartnerName::draw() {
  if (isInvalid(Invalid::Data) && roleId_ != 0) load();
  if (isInvalid(Invalid::Layout) && nameImg_) {
    // At a width of 129, a name of 80 and a step of 20 start at 14.5, with the step at 94.5.
    nameImg_->setX((width() - measurew_) / 2);
    if (levelImg_) levelImg_->setX(nameImg_->x() + nameImg_->width());
  }
}

void PartnerName::load() {
  const auto group = loadingGroup_.group();
  group->loadImage(namePath + std::to_string(roleId_), "name");
  if (roleLevel_ > 0) group->loadImage(namePath + std::to_string(roleLevel_), "level");
  group->start({this, &PartnerName::loaded});
}

void PartnerName::loaded(const Ref<ResLoadingGroup>& group) {
  const auto name = group->getImage("name");
  // Without a name picture, the pictures shown before stay.
  if (!name) return;
  if (nameImg_) nameImg_->dispose();
  if (levelImg_) levelImg_->dispose();
  nameImg_ = add<Image>(name->texture());
  // The new hero may have no step, and draw would then move the picture disposed above.
  levelImg_ = nullptr;
  double height = nameImg_->height();
  measurew_ = nameImg_->width();
  if (const auto level = group->getImage("level")) {
    levelImg_ = add<Image>(level->texture());
    height = std::max(height, levelImg_->height());
    measurew_ += levelImg_->width();
  }
  setMeasuredSize({w_, height});
  markInvalid(Invalid::Layout);
}

void PartnerName::onDispose() {
  // A load still under way must not call back into a disposed label.
  loadingGroup_.cancel();
  Control::onDispose();
}

}  // namespace pelor
