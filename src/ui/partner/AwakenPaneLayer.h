#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class ComposeDate;
class Role;
struct SheetDungeonLevelData;
}  // namespace pelor

namespace pelor::ui::partner {
/// Awakening a hero: the three conditions, the two costs, the way to the level that drops the
/// hero's relic, and the button that awakens. The counts are those of the bag when it opened.
///
/// A modal pop-up rather than a window of the table: it leaves the window behind it in place.
class AwakenPaneLayer : public SpritePane {
 public:
  static constexpr int NeedLevel = 90;
  static constexpr int NeedStar = 5;
  static constexpr int NeedQuality = 11;
  static constexpr int NeedItemId1 = 400;
  static constexpr int NeedItemCount1 = 20;
  static constexpr int NeedItemCount2 = 60;

  /// `callBack` runs after a successful awakening, also one answered after the pop-up has closed.
  AwakenPaneLayer(Ref<ComposeDate> composedate, StrongCallback<void()> callBack);
  ~AwakenPaneLayer() override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void addConditions(double y);
  void addCosts(double y);
  void onAwaken();
  void onGetItem();
  void close();

  Ref<ComposeDate> composedate_;
  Ref<Role> role_;
  StrongCallback<void()> callBack_;
  int item1Count_ = 0;
  int item2Count_ = 0;
  bool hasSearched_ = false;
  Row<SheetDungeonLevelData> dropSheet_;
  InFlight awakening_;
};

}  // namespace pelor::ui::partner
