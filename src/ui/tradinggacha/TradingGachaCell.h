#pragma once

#include <vector>

#include "game/records/TradingGachaItemsDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// One offer of the exchange, its index that of the offer in the event's list: the offered reward
/// as one unit brings it, its name, the units left in words (0 included), and the items that one
/// unit costs. A tap on it opens the purchase, or tells that the event is over or the offer sold
/// out.
class TradingGachaCell : public CellOf<TradingGachaItemsDB> {
 public:
  static constexpr double Width = 180;
  static constexpr double Height = 240;

  TradingGachaCell();
  ~TradingGachaCell() override;

  const Ref<TriggeredIcon>& offered() const { return offered_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<GameLabel>& unitsLeft() const { return left_; }
  const std::vector<Ref<TriggeredIcon>>& needed() const { return needed_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  /// After a purchase for the offer `index`: the row that shows that offer, if any, draws again.
  void update(int index);

  Ref<TriggeredIcon> offered_;
  Ref<GameLabel> name_;
  Ref<GameLabel> left_;
  std::vector<Ref<TriggeredIcon>> needed_;
};

}  // namespace pelor::ui::tradinggacha
