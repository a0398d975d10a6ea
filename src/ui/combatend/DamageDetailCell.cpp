/*
 * Shows one hero's damage as three counters and a bar. The bar image loads on its own, so the data
 * and the image may arrive in either order, and whichever comes second triggers fill. fill
 * restarts the counters and the bar from the current entry, time and total, which lets the
 * statistics window give the same row another hero.
 */
#include "ui/combatend/DamageDetailCell.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetRoleData.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/toolkit/counters/GameNumRiseLab.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::combatend {
namespace {

constexpr double iconScale = 0.6;
constexpr double textX = 50;
constexpr double barY = 30;
constexpr double countSeconds = 1;
constexpr Rgb yellow = 0xFFDE00;

Rgb classColor(const DamageValueRole& entry) {
  // An entry without a model takes the colour at index 0, and a class outside the table falls back
  // to white.
  const int index = entry.Model ? entry.Model->Class : 0;
  if (index < 0 || index >= static_cast<int>(Enums::CLASS_COLOR.size())) return kWhite;
  return Enums::CLASS_COLOR[static_cast<std::size_t>(index)];
}

}  // namespace

DamageDetailCell::DamageDetailCell(double time, int totalvalue)
    : seconds_(std::max(toInt32(time), 1)), total_(totalvalue) {}

DamageDetailCell::~DamageDetailCell() = default;

void DamageDetailCell::onCreate() {
  Sprite::onCreate();
  icon_ = add<RoleIcon>();
  icon_->setScaleOff(iconScale);
  const LabelStyle style{.color = kWhite, .size = 14};
  name_ = add<GameLabel>({.x = textX, .y = 4}, "", style);
  totalLab_ =
      add<GameNumRiseLab>({.x = TotalX, .y = 4}, 0, 0, LabelStyle{.color = yellow, .size = 14});
  perSecondLab_ =
      add<GameNumRiseLab>({.x = PerSecondX, .y = 4, .width = PerSecondRight - PerSecondX}, 0, 1,
                          LabelStyle{.color = kWhite, .size = 14, .align = TextAlign::Right});
  perSecondLab_->setFrontStr(" (");
  perSecondLab_->setBehindStr("/s");
  shareLab_ = add<GameNumRiseLab>({.x = ShareX, .y = 4}, 0, 1, style);
  shareLab_->setBehindStr("%)");
  load_.image("combat/damages_bar", {this, &DamageDetailCell::onBarLoaded});
}

void DamageDetailCell::onBarLoaded(const Ref<Texture>& texture) {
  barTexture_ = texture;
  // The same image is used twice: a faint track at full width, and over it the bar that grows from
  // 0.
  track_ = add<Image>({.x = textX, .y = barY, .width = BarWidth, .alpha = 0.1}, texture);
  bar_ = add<Image>({.x = textX, .y = barY, .width = 0}, texture);
  // Data set before the image came has been waiting in entry_ and is shown now.
  if (entry_) fill();
}

void DamageDetailCell::setData(Ref<DamageValueRole> entry) {
  entry_ = std::move(entry);
  if (barTexture_) fill();
}

double DamageDetailCell::perSecond() const {
  return entry_ ? static_cast<double>(entry_->damages) / seconds_ : 0;
}

double DamageDetailCell::share() const {
  // A side that did no damage has a total of 0, and its shares read 0 instead of dividing by it.
  return entry_ && total_ != 0 ? static_cast<double>(entry_->damages) / total_ * 100 : 0;
}

void DamageDetailCell::fill() {
  if (entry_->Model) icon_->setData(entry_);
  name_->setText(entry_->Model ? entry_->Model->Name : "");
  totalLab_->start(entry_->damages, countSeconds);
  perSecondLab_->start(perSecond(), countSeconds);
  shareLab_->start(share(), countSeconds);
  // A reused row may still be growing its bar for the previous hero; that tween must go, or it
  // would work against the new one.
  juggler().removeTweens(bar_);
  bar_->setWidth(0);
  bar_->setColor(classColor(*entry_));
  // With no damage on the side there is nothing to grow, and the bar stays at the width 0 just
  // set.
  if (total_ == 0) return;
  // The bar ends at the hero's part of the side's total: 100 of 400 is a share of 25, a quarter of
  // BarWidth, reached as the counters finish.
  juggler().tween(bar_, countSeconds).widthTo(share() / 100 * BarWidth);
}

}  // namespace pelor::ui::combatend
