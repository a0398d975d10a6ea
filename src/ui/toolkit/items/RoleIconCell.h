#pragma once

#include <map>

#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {

class DelayedCall;
class HeroExpCard;

/// A hero that can be fed an experience item. A tap uses one. A hold counts one after another, with
/// the bar running ahead, and sends them all when the finger lifts or no more can be used.
class RoleIconCell : public CellOf<Role> {
 public:
  /// What the cells of one list share, as its `arg`.
  struct Feeding : Object {
    explicit Feeding(Ref<ItemDB> food) : item(std::move(food)) {}

    Ref<ItemDB> item;
    /// How many each hero has been given, by role id.
    std::map<int, int> tally;
    /// The one cell that follows a finger.
    Weak<RoleIconCell> holder;
  };

  /// Dispatched on the list: between the two, items may have been counted but not sent.
  static constexpr EventType Began = "began";
  static constexpr EventType Ended = "ended";

  /// The guide has the player feed one particular hero.
  static constexpr int GuideAction = 116;
  static bool isGuided(const Ref<Role>& hero);

  RoleIconCell();
  ~RoleIconCell() override;

 protected:
  void initialize() override;
  void commitData() override;
  void touchHandler(TouchEvent& event) override;
  void onDispose() override;

 private:
  void press(const Touch& touch);
  void release(const Touch& touch);
  void startRepeating();
  void feedOneMore(bool isFinal);
  /// Tells the player why not.
  bool canFeed();
  int stock() const;
  void send(int count);
  void onFed(const Ref<Role>& hero, int count);
  void onUnfed(const Ref<Role>& hero);
  void announce(EventType type);

  Ref<Feeding> feeding_;
  Ref<Role> hero_;
  Ref<HeroExpCard> card_;
  int touchId_ = 0;
  Ref<DelayedCall> timer_;
  /// Counted, and not yet accepted by the server.
  int pending_ = 0;
  bool hasStrayed_ = false;
  bool isRepeating_ = false;
  /// The touch has sent its count: its lift sends nothing more.
  bool hasSent_ = false;
  /// Whatever hero the cell shows by then, one use at a time.
  InFlight feed_;
};

}  // namespace pelor
