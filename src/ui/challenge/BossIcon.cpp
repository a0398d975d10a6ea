#include "ui/challenge/BossIcon.h"

#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/Role.h"
#include "ui/challenge/ChallengeDetailPane.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::challenge {
namespace {

constexpr double nameWidth = 75;
constexpr double iconX = -10;
constexpr double iconScale = 0.8;

}  // namespace

BossIcon::BossIcon(ChallengeRow row, std::string title) : row_(row), title_(std::move(title)) {}

BossIcon::~BossIcon() = default;

void BossIcon::onCreate() {
  Sprite::onCreate();
  const auto title = add<GameLabel>(
      {.x = iconX - 10, .y = 24, .touchable = false}, title_,
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Right});
  title->validate();
  title->setX(iconX - 10 - title->width());
  if (!row_) return;
  const auto portrait = make<RoleIcon>();
  portrait->setShowLevel(false);
  icon_ = add<TriggeredIcon>({.x = iconX}, portrait);
  icon_->setScaleOff(iconScale);
  icon_->callBackFun = {this, [this](const Ref<IiconBaseData>&) {
                          Global::windowMgr()->toopTip(make<ChallengeDetailPane>(row_));
                        }};
  const auto name = add<NameLable>({.x = iconX, .y = 76, .touchable = false}, nameWidth);
  if (SheetRoleData::findByPK(row_->RoleId)) {
    const auto hero = Role::RoleDB(row_->RoleId);
    icon_->setData(hero);
    name->setRole(*hero);
  }
}

void BossIcon::onDispose() {
  icon_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::challenge
