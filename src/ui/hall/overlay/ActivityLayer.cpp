/*
 * Lays out three resource labels and a row of feature buttons, and turns taps on the labels into
 * windows, messages or a tooltip. The labels are made once and update themselves, while the row's
 * buttons are thrown away and made again from the strip table when an unlock may have happened.
 * row_ itself outlives those rebuilds, so buttonRow() stays valid and only its children change.
 */
#include "ui/hall/overlay/ActivityLayer.h"

#include <utility>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Player.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/ActivityResIconLable.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/tooltips/PowerToolTip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::hall {
namespace {

using Ids = WindowIds;

// actionId decides whether the slot is shown and what a tap opens. imageId picks the picture, and
// the button's guide steps hang on it too.
struct StripSlot {
  int actionId;
  int imageId;
};

/// In slot order.
constexpr StripSlot strip[] = {{Ids::WINDOW_GAMEBLEPARTNER, 101},
                               {Ids::WINDOW_LIFEGAMEBLE, 105},
                               {Ids::WINDOW_ARENALAYER, 102},
                               {Ids::WINDOW_CHALLENGE, 103},
                               {Ids::WINDOW_DAY_ACTIVITY, 104}};

}  // namespace

// Collects from the row on each call, so the result is empty before the layer has been built. A
// rebuild disposes the buttons returned earlier; fetch them again afterwards.
std::vector<Ref<ActivityButton>> ActivityLayer::buttons() const {
  std::vector<Ref<ActivityButton>> found;
  if (!row_) return found;
  for (const auto& child : row_->children()) {
    if (auto button = refCast<ActivityButton>(child)) found.push_back(std::move(button));
  }
  return found;
}

void ActivityLayer::onAddedToStage() {
  Sprite::onAddedToStage();
  // Coming back to the stage must not build again, or the labels and their listeners would be
  // doubled.
  if (std::exchange(isBuilt_, true)) return;
  build();
}

void ActivityLayer::build() {
  const bool silverOpen = Common::IsActionOpen(Ids::HALLWINDOW_ADDMONEY_LAYER);
  const auto silver =
      add<ActivityResIconLable>({.x = 215, .y = 15}, Enums::eResourceType_Money, silverOpen);
  const auto gold = add<ActivityResIconLable>({.x = 370, .y = 15}, Enums::eResourceType_Gold, true);
  const auto power =
      add<ActivityResIconLable>({.x = 525, .y = 15}, Enums::eResourceType_Power, true);
  // Without the "+" plus() is empty, so the handlers are attached under the same condition that
  // created it.
  if (silverOpen) {
    silver->plus()->on(Event::Triggered, this, &ActivityLayer::onSilver);
    silver->on(Event::Triggered, this, &ActivityLayer::onSilver);
  }
  gold->plus()->on(Event::Triggered, this, &ActivityLayer::onGold);
  gold->on(Event::Triggered, this, &ActivityLayer::onGold);
  // Power is the one label whose two parts differ: the "+" asks for more and the plate shows a
  // tooltip. The "+" stops its own tap, so one tap does not do both.
  power->plus()->on(Event::Triggered, this, &ActivityLayer::onPower);
  power->on(Event::Triggered, this, &ActivityLayer::onPowerLabel);

  row_ = add<Sprite>({.x = 210, .y = 45});
  buildRow();
  Global::normalMgr()->on(GameEvent::MAX_NORMAL_DUNGEONID, this, &ActivityLayer::buildRow);
  Global::dataMgr()->on(GameEvent::DATA_PLAYER_LEVEL, this, &ActivityLayer::buildRow);
}

void ActivityLayer::buildRow() {
  row_->disposeChildren();
  int n = 0;
  for (const auto& slot : strip) {
    if (!Common::IsActionOpen(slot.actionId)) continue;
    // n counts the buttons placed, not the slots, so a locked feature leaves no gap: with only the
    // second slot locked, x runs 2, 101, 200, 299.
    const auto button = row_->add<ActivityButton>({.x = 99.0 * n++ + 2, .y = 15});
    button->init(slot.actionId, slot.imageId);
  }
}

void ActivityLayer::onSilver() {
  Global::windowMgr()->open(Ids::HALLWINDOW_ADDMONEY_LAYER);
}

void ActivityLayer::onGold() {
  Global::windowMgr()->open(Ids::WINDOW_VIP_LAYER);
}

void ActivityLayer::onPower() {
  const auto player = Global::dataMgr()->player();
  // Power above the maximum counts as full too.
  if (player->Power >= player->maxPower()) {
    Global::windowMgr()->showMsg(Lang::Activity_PowerFull());
  } else {
    Common::getMorePower();
  }
}

void ActivityLayer::onPowerLabel() {
  Global::windowMgr()->toopTip(make<PowerToolTip>());
}

void ActivityLayer::onDispose() {
  row_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
