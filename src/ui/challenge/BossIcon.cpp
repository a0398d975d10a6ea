#include "ui/challenge/BossIcon.h"

#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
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
/// The hero's picture, unscaled.
constexpr double iconBox = 70;
constexpr int longNameSize = 14;
constexpr int smallestNameSize = 11;
constexpr std::size_t longNameLines = 2;
constexpr int longNameLeading = -3;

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
  // Centred under the hero; a long name ("The Ice Dragon", "The Deep Boar") breaks within the
  // label's width, in a smaller size, so that two lines keep clear of the next boss.
  const auto name = add<NameLable>(
      {.x = iconX + (iconBox * iconScale - nameWidth) / 2, .y = 76, .touchable = false}, nameWidth);
  if (SheetRoleData::findByPK(row_->RoleId)) {
    const auto hero = Role::RoleDB(row_->RoleId);
    icon_->setData(hero);
    name->setRole(*hero);
    name->validate();
    if (name->textField().textWidth() > nameWidth) {
      name->setLeading(longNameLeading);
      name->setWordWrap(true);
      // The largest size at which it takes two lines at most, which is the long names' own size
      // for every boss of the sample world; a longer name of another world's takes less.
      for (int size = longNameSize; size >= smallestNameSize; --size) {
        name->setFontSize(size);
        name->validate();
        const auto& field = name->textField();
        if (field.layout().lines().size() <= longNameLines && field.textWidth() <= nameWidth) break;
      }
    }
  }
}

void BossIcon::onDispose() {
  icon_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::challenge
