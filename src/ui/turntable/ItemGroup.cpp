/*
 * Sets eight icons on a circle and fills them from the event's bundles in the data manager.
 * Bundles are looked up by slot at each dressing and each tap and are not kept, so a tap opens
 * what the event holds at that moment. The highlight is a child of the ring and turns with it; its
 * frames move on only when the owner calls `advanceTime`.
 */
#include "ui/turntable/ItemGroup.h"

#include <cmath>
#include <numbers>

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "game/records/ResourceInfoDB.h"
#include "ui/toolkit/icons/CircleIconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::turntable {
namespace {

constexpr double slotAngle = std::numbers::pi / 4;

/// The bundle of a slot, or null for one that the event lacks.
Ref<ResourceInfoDB> bundleOf(int slot) {
  const auto& bundles = Global::dataMgr()->turntableResource;
  return slot < static_cast<int>(bundles.size()) ? bundles[static_cast<std::size_t>(slot)]
                                                 : nullptr;
}

}  // namespace

ItemGroup::ItemGroup(Ref<AnimationPack> pack) : pack_(std::move(pack)) {}

ItemGroup::~ItemGroup() = default;

void ItemGroup::onCreate() {
  Sprite::onCreate();
  for (int slot = 0; slot < TotalCount; ++slot) {
    // Slot 0 falls at (0, -130), the top, as y grows downward; slot 2, at π/2, falls at (130, 0),
    // the right.
    const double angle = slot * slotAngle;
    // The holder turns the icon about its own centre to face outward.
    const auto holder =
        add<Sprite>({.x = RADIUS * std::sin(angle), .y = -RADIUS * std::cos(angle)});
    holder->setRotation(angle);
    const auto icon = holder->add<TriggeredIcon>(make<CircleIconBase>());
    icon->callBackFun = {this, [this, slot](const Ref<IiconBaseData>&) { showBundle(slot); }};
    icons_.at(static_cast<std::size_t>(slot)) = icon;
  }
  dress();
  Global::dataMgr()->on(GameEvent::UPDATE_TURNTABLEINFO, this, &ItemGroup::dress);
}

// The effect goes first, while the ring is still whole, then the pack it came from.
void ItemGroup::onDispose() {
  removeEffect();
  pack_ = nullptr;
  Sprite::onDispose();
}

void ItemGroup::dress() {
  for (int slot = 0; slot < TotalCount; ++slot) {
    const auto bundle = bundleOf(slot);
    Ref<ResourceDB> first = bundle && !bundle->res.empty() ? bundle->res.front() : nullptr;
    const auto& icon = icons_.at(static_cast<std::size_t>(slot));
    icon->setData(first);
    // Validated before it is measured, since the new prize may change the size that the centring
    // reads.
    icon->validate();
    icon->setPosition(-icon->width() / 2, -icon->height() / 2);
  }
}

// Null prizes are left out, and a bundle with nothing else opens no pane.
void ItemGroup::showBundle(int slot) {
  const auto bundle = bundleOf(slot);
  if (!bundle) return;
  RecordList<ResourceDB> prizes;
  for (const auto& prize : bundle->res) {
    if (prize) prizes.push_back(prize);
  }
  if (prizes.empty()) return;
  Global::windowMgr()->toopTip(make<RewardPane>(prizes, true));
}

// Any running highlight is dropped first, even when the index is out of range, so two never play
// together.
void ItemGroup::playEffectbyIndex(int index) {
  removeEffect();
  if (!pack_ || index < 0 || index >= TotalCount) return;
  effect_ = pack_->createAnimation("item_effect");
  if (!effect_) return;
  const double angle = index * slotAngle;
  addChild({.x = RADIUS * std::sin(angle), .y = -RADIUS * std::cos(angle), .touchable = false},
           effect_);
  effect_->setRotation(angle);
}

void ItemGroup::advanceTime(double seconds) {
  if (effect_) effect_->advanceTime(seconds);
}

void ItemGroup::removeEffect() {
  if (effect_) effect_->dispose();
  effect_ = nullptr;
}

}  // namespace pelor::ui::turntable
