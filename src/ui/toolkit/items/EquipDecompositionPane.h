#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

class ItemDB;
class NumberSelectePane;
class TitleLabel;

/// The count picker of one kind of item that may be broken down into talent stones: from 0 to all
/// that the bag holds, starting at all, with the stones that the count is worth. OK hands the
/// count to the callback, once, and closes; a tap beside it closes it with nothing. The number
/// selector comes when the grow-in ends, and OK does nothing before it.
class EquipDecompositionPane : public ScaleDisplayObjectAnimatable {
 public:
  EquipDecompositionPane(Ref<ItemDB> item, Callback<void(int)> callBackFun);
  ~EquipDecompositionPane() override;

  /// Empty during the grow-in.
  const Ref<NumberSelectePane>& selector() const { return selector_; }
  void onOk();

 protected:
  void addToStageHandler() override;
  void addToStageCompleteHandler() override;

 private:
  int value() const;
  void onNumberChange();

  Ref<ItemDB> item_;
  Callback<void(int)> callBackFun_;
  Ref<NumberSelectePane> selector_;
  Ref<TitleLabel> total_;
  bool hasAnswered_ = false;
};

}  // namespace pelor
