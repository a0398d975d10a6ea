/*
 * Draws one row of the winners' list. initialize makes three empty columns once, and commitData
 * fills them from the current item, with dateOf turning the time into local text.
 */
#include "ui/turntable/WinnerListCell.h"

#include <cstdint>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::turntable {

WinnerListCell::~WinnerListCell() = default;

// The year is not part of the text, so the same day and minute of two years read alike.
std::string WinnerListCell::dateOf(int unixSeconds) {
  // Seconds of a date past 2038 overflow 32 bits as milliseconds.
  const auto local = LocalTime::fromMillis(std::int64_t{unixSeconds} * 1000);
  return Common::Substitute(Lang::DateString3(), local.month, local.day, local.hour, local.minute);
}

void WinnerListCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  const LabelStyle style{.color = AssetsPack::LABEL_WHITE, .size = 14, .align = TextAlign::Center};
  // The columns start at 0, 180 and 400 and together fill the width of 560. WinnerListPane places
  // its captions by the same numbers, so change both together.
  date_ = add<GameLabel>({.y = 12, .width = 180}, "", style);
  name_ = add<GameLabel>({.x = 180, .y = 12, .width = 220}, "", style);
  gold_ = add<ResIconLabel>({.x = 400, .y = 6}, ResourceAmount{.type = Enums::eResourceType_Gold});
  gold_->setIconScale(0.7);
  gold_->setWidth(160);
  gold_->setTouchable(false);
}

void WinnerListCell::commitData() {
  // Needs an item that is not null; WinnerListPane removes absent entries before it sets the rows.
  // All three columns are written each time, so nothing of an earlier item remains.
  const TurntableWinnerDB& winner = *item();
  date_->setText(dateOf(winner.WinTime));
  name_->setText(winner.playerName());
  gold_->setCount(winner.WinGold.value());
}

}  // namespace pelor::ui::turntable
