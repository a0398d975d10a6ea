#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class TooltipPane;
}  // namespace pelor

namespace pelor::ui::bag {

class BagPane;

/// The bag: the player's items under four tabs, the one tapped shown on the left, from where it
/// is sold or used, and the way to the event's crafting. The window itself sends nothing.
///
/// Its argument, when an integer, is the window that closing it opens instead of the return chain.
class BagLayer : public GameWindows {
 public:
  /// The tabs' labels, and the item type that each tab shows; 0 for all.
  static std::vector<std::string> BagItemList();
  static const std::vector<int> BagTypeIndexList;

  BagLayer();
  ~BagLayer() override;

  void close() override;
  const Ref<BagPane>& grid() const { return grid_; }

 protected:
  void initialize() override;
  void changeIndex(int oldIndex, int nowIndex) override;

 private:
  void onSelected(const Event& event);
  void openCrafting();

  Ref<BagPane> grid_;
  Ref<TooltipPane> detail_;
};

}  // namespace pelor::ui::bag
