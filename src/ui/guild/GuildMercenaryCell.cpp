/*
 * Draws one row of the player's own camp in one of two forms, chosen by the type of the row's
 * data: an int is an empty slot, a GuildMercenaryDB a stationed hero. Both sets of controls are
 * built in initialize, and showForm switches between them. Amounts and times come from the two
 * static functions, fed with one reading of the clock per fill. Button presses go out as events on
 * the owning list, so the row itself sends no request.
 */
#include "ui/guild/GuildMercenaryCell.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::ui::guild {
namespace {

constexpr double thirtyDays = 2592000;

}  // namespace

GuildMercenaryCell::GuildMercenaryCell() = default;

GuildMercenaryCell::~GuildMercenaryCell() = default;

// Pays for whole five-minute periods, held between 0 and MaxPeriods, so a start ahead of the clock
// earns nothing. The integer divisions round down before the multiplication: a score of 1000 gives
// 15000 / 48 / 6 = 52 a period, thus 624 for an hour and at most 1440 * 52 = 74880. Widening the
// score first keeps the product from overflowing an int.
std::int64_t GuildMercenaryCell::accruedIncome(int combatScore, int since, double now) {
  const double minutes = (now - since) / 60;
  const auto periods =
      static_cast<std::int64_t>(std::clamp(std::trunc(minutes / 5), 0.0, double{MaxPeriods}));
  const std::int64_t perPeriod = (std::int64_t{combatScore} * 5 + 10000) / 48 / 6;
  return perPeriod * periods;
}

// The bounds are exclusive and fractions are dropped: 3600 seconds still read as 60 minutes, 7199
// as 1 hour. A minute or less, and also a start ahead of the clock, reads as 1 minute.
std::string GuildMercenaryCell::stationedTime(int since, double now) {
  const double elapsed = std::floor(now) - since;
  if (elapsed > thirtyDays) return "720" + Lang::Hour();
  if (elapsed > 3600) return std::to_string(static_cast<int>(elapsed / 3600)) + Lang::Hour();
  if (elapsed > 60) return std::to_string(static_cast<int>(elapsed / 60)) + Lang::Minutes();
  return "1" + Lang::Minutes();
}

void GuildMercenaryCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  icon_ = add<RoleIcon>({.x = 14, .y = 8, .touchable = false});
  icon_->setScaleOff(0.8);
  hire_ = add<GameImageButton>({.x = 14, .y = 8, .width = 80, .height = 80});
  hire_->setUrl("bg/hire");
  hire_->on(Event::Triggered, this, &GuildMercenaryCell::onButton);
  revenue_ = add<TitleLabel>({.x = 110, .y = 12, .touchable = false}, Lang::Stationed_Revenue());
  revenueAmount_ = add<ResIconLabel>({.x = 250, .y = 8, .touchable = false},
                                     ResourceAmount{.type = Enums::eResourceType_Money});
  hired_ = add<TitleLabel>({.x = 110, .y = 40, .touchable = false}, Lang::Hire_Revenue());
  hiredAmount_ = add<ResIconLabel>({.x = 250, .y = 36, .touchable = false},
                                   ResourceAmount{.type = Enums::eResourceType_Money});
  time_ = add<TitleLabel>({.x = 110, .y = 68, .touchable = false}, Lang::Camp_Time());
  tip_ = add<GameLabel>({.x = 110, .y = 36, .width = 400, .touchable = false},
                        Lang::Camp_Money_Tip(), LabelStyle{.size = 16, .wrap = true});
  button_ = add<GameButton>({.x = Width - 150, .y = 26});
  button_->on(Event::Triggered, this, &GuildMercenaryCell::onButton);
}

void GuildMercenaryCell::commitData() {
  if (data().is<int>()) return showSlot();
  const auto record = itemAs<GuildMercenaryDB>(data());
  if (record) showRecord(record);
}

void GuildMercenaryCell::showRecord(const Ref<GuildMercenaryDB>& record) {
  const double now = Common::nowSeconds();
  showForm(true);
  const int score = record->role ? record->role->CombatScore.value() : 0;
  if (record->role) icon_->setData(record->role);
  // Must follow showForm(true), which has just made the icon visible; in the other order a record
  // without a role would show an icon that was not filled for it.
  icon_->setVisible(record->role != nullptr);
  revenueAmount_->setCount(accruedIncome(score, record->time, now));
  hiredAmount_->setCount(record->gotMoney.value());
  time_->setValue(stationedTime(record->time, now));
  button_->setLabel(Lang::Immediately_Back());
}

void GuildMercenaryCell::showSlot() {
  showForm(false);
  button_->setLabel(Lang::Sent_Mercenary());
}

void GuildMercenaryCell::showForm(bool stationed) {
  revenue_->setVisible(stationed);
  revenueAmount_->setVisible(stationed);
  hired_->setVisible(stationed);
  hiredAmount_->setVisible(stationed);
  time_->setVisible(stationed);
  icon_->setVisible(stationed);
  hire_->setVisible(!stationed);
  tip_->setVisible(!stationed);
}

// Serves both the hire image and the text button. The data's type decides the event, by the same
// test as in commitData, so the press matches the form on show.
void GuildMercenaryCell::onButton() {
  const auto list = owner();
  if (!list) return;
  if (data().is<int>()) return list->dispatch(StationEvent);
  if (const auto record = itemAs<GuildMercenaryDB>(data())) list->dispatch(RecallEvent, record);
}

}  // namespace pelor::ui::guild
