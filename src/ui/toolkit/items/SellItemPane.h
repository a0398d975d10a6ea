#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

class ItemDB;
class NumberSelectePane;
class ResIconLabel;

/// Sells a chosen number of an item for silver. It has no way to cancel of its own, so show it as a
/// tooltip. It closes once the sale has succeeded.
class SellItemPane : public ScaleDisplayObjectAnimatable {
 public:
  explicit SellItemPane(Ref<ItemDB> item);
  ~SellItemPane() override;

 protected:
  void onCreate() override;
  void addToStageCompleteHandler() override;

 private:
  Ref<ResIconLabel> addSilverLine(double y, std::string caption);
  void showTotal();
  void askToSell();
  void sell(int count);
  void onSold(int silver);

  Ref<ItemDB> item_;
  Ref<ResIconLabel> total_;
  /// Empty until the pane has opened.
  Ref<NumberSelectePane> chooser_;
  bool awaitsReply_ = false;
};

}  // namespace pelor
