#pragma once

#include <vector>

#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {

class DelayedCall;
class ResourceDB;
class SpriteButton;

/// The loot of a fight. A treasure box is thrown out of a fallen enemy for every resource it
/// carries and lands near it; its money rises from it as a number. A tapped box flies to the box
/// counter in the top-right corner as the item's icon. A second after each wave change and after
/// the fight's end, all boxes still lying there fly to the counter by themselves. Each collected
/// box is announced with "Drop_ItemBox" on the scene director: without data for a tap, with the
/// count for a sweep.
///
/// The combat heads-up display owns it and feeds it. Everything here runs on the stage's juggler,
/// in real time: neither the combat speed nor a frozen view slows the boxes. A sweep that comes
/// due after disposal does nothing.
class DropItemsLayer : public Sprite, public Animatable {
 public:
  /// One thrown resource, with its box when it is an item.
  struct ItemInTheAir {
    Ref<ResourceDB> Info;
    double startX = 0;
    double startY = 0;
    double midX = 0;
    double midY = 0;
    double stopX = 0;
    double stopY = 0;
    /// Flight progress, 0 to 1.
    double lifeTime = 0;
    Ref<SpriteButton> disp;
    /// Progress per second.
    double speed = 0;
  };

  static constexpr double _rectangleWidth = 200;
  static constexpr double _rectangleHeight = 60;

  /// One box for each resource, from that point of the stage.
  void queueItems(const RecordList<ResourceDB>& items, double posX, double posY);
  /// Shows the money rising from that point of the stage.
  void dropMoney(int money, double posX, double posY);
  void advanceTime(double time) override;

  /// Every record thrown and not yet collected, in throwing order.
  const std::vector<ItemInTheAir>& items() const { return _items; }
  /// How many boxes are still flying.
  int itemsInTheAir() const { return static_cast<int>(_itemsIntheAir.size()); }

  /// The curve of a box: its height at progress `t` between start and landing point, 130 units
  /// above the straight line at half time.
  static double curveY(double startY, double stopY, double t);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void collect(const Ref<SpriteButton>& box);
  void scheduleSweep();
  void sweep();
  void endSweep(int count);
  void removeRecord(const Ref<SpriteButton>& box);

  std::vector<ItemInTheAir> _items;
  /// The indices in `_items` are not stable, so the flying ones are known by their box.
  std::vector<Ref<SpriteButton>> _itemsIntheAir;
  Ref<DelayedCall> sweepCall_;
};

}  // namespace pelor
