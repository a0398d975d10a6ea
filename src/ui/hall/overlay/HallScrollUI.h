#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class DelayedCall;
class Event;
}  // namespace pelor

namespace pelor::ui::hall {

/// The hall's column of buttons for the events and offers that come and go: sign-in, the notice,
/// the timed events, the 7-day login, the gold shop, the growth fund and the black market, three
/// to a column from the top, the columns filled left to right.
///
/// It builds at once, and rebuilds whenever the timed events or the gold shop change, and as the
/// server's notice comes late: News stands where it would had the notice been there at the build,
/// whichever reply comes first. In between, the black market comes into its place, the third, and
/// goes, and a 7-day login that starts goes at the end.
class HallScrollUI : public Sprite {
 public:
  /// The window ids of the buttons, in their order.
  const std::vector<int>& btns() const { return btns_; }
  /// Whether the growth fund's button is due, also for the red dot's window.
  static bool showsGrowthFund();
  /// Makes the VIP button, which always comes first. Set by the application; without it the column
  /// has no VIP button.
  static inline Ref<DisplayObject> (*vipButtonFactory)() = nullptr;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  struct Entry {
    int windowId;
    int icon;
  };

  void build();
  std::vector<Entry> buildList();
  Ref<DisplayObject> makeButton(const Entry& entry);
  void layOut();
  void onLateBlackMarket();
  void onLateSevenLogin();
  void onCountdownOver(Event& event);

  Ref<Sprite> container_;
  std::vector<int> btns_;
  Ref<DelayedCall> goldShopDelay_;
};

}  // namespace pelor::ui::hall
