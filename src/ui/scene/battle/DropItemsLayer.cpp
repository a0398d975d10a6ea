/*
 * Throws dropped items out as boxes, lets the player tap them and sweeps up the rest. `queueItems`
 * stores a record for each drop in `_items` and, where the item is known, a box in
 * `_itemsIntheAir`, which `advanceTime` moves until it lands. A box then leaves through `collect`
 * on a tap or through `sweep` after a wave or the fight. Both report `DROP_ITEMBOX` on the
 * director: a tap with empty data, a sweep with its count.
 */
#include "ui/scene/battle/DropItemsLayer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Event.h"
#include "engine/base/Numbers.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ResourceDB.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
namespace {

constexpr double kBoxSpeed = 2;
constexpr double kRise = 130;
constexpr double kSweepDelay = 1;
constexpr double kSweepSeconds = 0.3;
constexpr double kIconPopSeconds = 0.3;
constexpr double kIconFlySeconds = 0.5;
constexpr double kMoneySeconds = 0.6;
constexpr Point kIconPivot{28, 28};
constexpr double kSmall = 0.1;

/// The box counter in the top-right corner.
Point counterPoint() {
  return {Enums::fullWidth - 50.0, 58};
}

/// The guild dungeon counts its spoils in the top-left corner.
Point sweepPoint() {
  const auto director = Global::sceneMgr();
  if (director && director->sceneType() == Enums::SceneType_Guild) return {50, 100};
  return counterPoint();
}

/// The box's clip runs on the stage's juggler, which would keep it.
void disposeBox(const Ref<SpriteButton>& box) {
  for (const auto& child : box->children()) {
    if (const auto clip = refCast<MovieClip>(child)) clip->leaveJugglers();
  }
  box->dispose();
}

void announce(const Value& data) {
  if (const auto director = Global::sceneMgr()) director->dispatch(GameEvent::DROP_ITEMBOX, data);
}

}  // namespace

void DropItemsLayer::onCreate() {
  Sprite::onCreate();
  if (const auto director = Global::sceneMgr())
    director->on(GameEvent::COMBAT_PASS, this, &DropItemsLayer::scheduleSweep);
  if (const auto relay = Global::combatMgr())
    relay->on(GameEvent::COMBAT_END, this, &DropItemsLayer::scheduleSweep);
}

// A straight line from start to stop, less a parabola that is 0 at both ends and `kRise` in the
// middle. From 400 to 420, half time gives 410 - 4 * 130 * 0.25 = 280, and t = 1 gives exactly
// 420.
double DropItemsLayer::curveY(double startY, double stopY, double t) {
  return startY + (stopY - startY) * t - 4 * kRise * t * (1 - t);
}

void DropItemsLayer::queueItems(const RecordList<ResourceDB>& items, double posX, double posY) {
  if (isDisposed()) return;
  // The point arrives in stage coordinates and is turned into the parent's. The boxes are children
  // of this layer, so the two agree as long as the layer sits unscaled at its parent's origin.
  const Point start = parent() ? parent()->globalToLocal({posX, posY}) : Point{posX, posY};
  for (const auto& info : items) {
    if (!info) continue;
    ItemInTheAir record;
    record.Info = info;
    record.startX = start.x;
    record.startY = start.y;
    // Boxes must land where they can be seen and tapped. With a `_rectangleWidth` of 200 and a
    // start at 40, the range of -60 to 140 becomes 0 to 140.
    const int lo = std::clamp(toInt32(start.x - _rectangleWidth / 2), 0, Enums::fullWidth);
    const int hi = std::clamp(toInt32(start.x + _rectangleWidth / 2), 0, Enums::fullWidth);
    record.stopX = Common::random(lo, hi);
    // Spread around the start in thousandths of the height: with a `_rectangleHeight` of 100, a
    // draw of 250 lands the box 25 above the start. Unlike x, this is not clamped.
    record.stopY =
        start.y - _rectangleHeight / 2 + Common::random(0, 1000) / 1000.0 * _rectangleHeight;
    record.midX = start.x + (record.stopX - start.x) / 2;
    // The same point that `curveY` gives at half time.
    record.midY = start.y + (record.stopY - start.y) / 2 - kRise;
    // A drop without an item row gets no box, but its record is stored all the same and counts in
    // the next sweep.
    if (SheetItemData::findByPK(info->Arg)) {
      const auto box = make<SpriteButton>();
      const auto clip = Res::getMovieClip("ui/drop_box", "drop_box");
      box->addChild(clip);
      pelor::juggler().add(clip);
      box->arg = info;
      // The box stores this listener, so a strong reference in it would keep the box alive for
      // good.
      box->on(Event::Triggered, this, [this, weakBox = Weak<SpriteButton>(box)] {
        if (const auto tapped = weakBox.lock()) collect(tapped);
      });
      box->setPosition(start.x, start.y);
      // The speed multiplies the elapsed time, so at 2 the flight from 0 to 1 takes half a second.
      record.speed = kBoxSpeed;
      record.disp = box;
      addChild(box);
      _itemsIntheAir.push_back(box);
    }
    _items.push_back(std::move(record));
  }
  pelor::juggler().add(Ref<Animatable>(this));
}

void DropItemsLayer::advanceTime(double time) {
  if (isDisposed()) return;
  // The predicate moves each box as well as testing it. A box that has landed leaves only this
  // list; its record stays in `_items`, where a tap or the sweep finds it.
  std::erase_if(_itemsIntheAir, [&](const Ref<SpriteButton>& box) {
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [&](const ItemInTheAir& record) { return record.disp == box; });
    if (found == _items.end()) return true;
    ItemInTheAir& record = *found;
    // Capped so that the last step ends exactly on the landing point: 0.9 plus 0.1 seconds at
    // speed 2 would be 1.1 and becomes 1.
    record.lifeTime = std::min(1.0, record.lifeTime + time * record.speed);
    const double t = record.lifeTime;
    box->setPosition(record.startX + (record.stopX - record.startX) * t,
                     curveY(record.startY, record.stopY, t));
    return t >= 1;
  });
  // Boxes that have landed keep the layer on the juggler until they are collected or swept.
  if (_items.empty() && _itemsIntheAir.empty()) leaveJugglers();
}

void DropItemsLayer::removeRecord(const Ref<SpriteButton>& box) {
  std::erase_if(_items, [&](const ItemInTheAir& record) { return record.disp == box; });
  // A box tapped in flight lands no more.
  std::erase(_itemsIntheAir, box);
}

void DropItemsLayer::collect(const Ref<SpriteButton>& box) {
  // Position and item are read first, because the box is disposed before the icon has loaded.
  const Point at{static_cast<double>(toInt32(box->x())), static_cast<double>(toInt32(box->y()))};
  const auto info = box->arg.tryAs<Ref<ResourceDB>>().value_or(nullptr);
  // With the record gone, a later sweep neither flies this box nor counts it.
  removeRecord(box);
  disposeBox(box);
  const auto item = info ? SheetItemData::findByPK(info->Arg) : Row<SheetItemData>();
  if (!item) return;
  const auto group = Res::createGroup();
  group->loadImage("icon/" + std::to_string(item->Icon), "itemIcon");
  group->start({this, [this, at](const Ref<ResLoadingGroup>& loaded) {
                  const auto icon = loaded->getImage("itemIcon");
                  if (!icon) return;
                  icon->setTouchable(false);
                  // Makes the icon grow and shrink about this point instead of its corner.
                  icon->setPivot(kIconPivot.x, kIconPivot.y);
                  icon->setScale(kSmall);
                  icon->setPosition(at.x, at.y);
                  addChild(icon);
                  const Point to = counterPoint();
                  // Two tweens in a row: the icon grows while it rises by 30, then shrinks on its
                  // way to the counter. The box is announced when the icon arrives, 0.8 seconds
                  // after this starts, not at the tap.
                  pelor::juggler()
                      .tween(icon, kIconPopSeconds)
                      .scaleTo(1)
                      .yTo(at.y - 30)
                      .onComplete({icon, [icon = icon.get(), to] {
                                     pelor::juggler()
                                         .tween(Ref<Image>(icon), kIconFlySeconds)
                                         .moveTo(to.x, to.y)
                                         .scaleTo(kSmall)
                                         .onComplete({icon, [icon] {
                                                        icon->dispose();
                                                        announce({});
                                                      }});
                                   }});
                }});
}

void DropItemsLayer::dropMoney(int money, double posX, double posY) {
  if (isDisposed()) return;
  const Point at = parent() ? parent()->globalToLocal({posX, posY}) : Point{posX, posY};
  const auto label = add<TextField>(
      std::to_string(money), TextFormat{.font = "zhuxi font", .size = 24, .color = 0xFFFF00});
  label->setBox(100, 30);
  label->setTouchable(false);
  // Half of the label's width of 100 is taken off, so its box is centred on the point.
  label->setPosition(at.x - 50, at.y - 100);
  pelor::juggler()
      .tween(label, kMoneySeconds)
      .yTo(at.y - 150)
      .onComplete({label, [label = label.get()] { label->dispose(); }});
}

// The sweep at the end of a wave and of the fight.

void DropItemsLayer::scheduleSweep() {
  if (isDisposed()) return;
  // The second's delay leaves boxes thrown at the last moment time to land, as a flight takes half
  // of that. The call is kept so that `onDispose` can cancel it.
  sweepCall_ = pelor::juggler().delayCall({this, &DropItemsLayer::sweep}, kSweepDelay);
}

void DropItemsLayer::sweep() {
  // The layer needs no ticks now; the next `queueItems` puts it back on the juggler.
  leaveJugglers();
  // What is thrown while the boxes fly home waits for the next sweep.
  const auto swept = std::make_shared<std::vector<ItemInTheAir>>(std::exchange(_items, {}));
  // Stops `advanceTime` from placing boxes that the tweens below are about to move.
  _itemsIntheAir.clear();
  const int count = static_cast<int>(swept->size());
  if (count == 0) return;
  // Counts the boxes still flying, shared by all the callbacks. With five records of which three
  // have boxes, the third arrival brings it to 0, disposes all three boxes and announces 5 once.
  const auto pending = std::make_shared<int>(0);
  const Point to = sweepPoint();
  for (const auto& record : *swept) {
    if (!record.disp) continue;
    // It is counted by the sweep now, so a tap must not collect it a second time.
    record.disp->setTouchable(false);
    ++*pending;
    pelor::juggler()
        .tween(record.disp, kSweepSeconds)
        .scaleTo(kSmall)
        .moveTo(to.x, to.y)
        .onComplete({this, [this, swept, pending, count] {
                       if (--*pending == 0) {
                         for (const auto& done : *swept) {
                           if (done.disp) disposeBox(done.disp);
                         }
                         endSweep(count);
                       }
                     }});
  }
  // Records without a box have nothing to fly, but count all the same.
  if (*pending == 0)
    pelor::juggler().delayCall({this, [this, count] { endSweep(count); }}, kSweepSeconds);
}

void DropItemsLayer::endSweep(int count) {
  announce(count);
}

void DropItemsLayer::onDispose() {
  leaveJugglers();
  if (sweepCall_) sweepCall_->dispose();
  sweepCall_.reset();
  // Each box in flight also has its record here, so this loop reaches those as well as the landed
  // ones.
  for (const auto& record : _items) {
    if (record.disp) disposeBox(record.disp);
  }
  _items.clear();
  _itemsIntheAir.clear();
  Sprite::onDispose();
}

}  // namespace pelor
