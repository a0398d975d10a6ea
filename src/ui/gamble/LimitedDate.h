#pragma once

#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"

namespace pelor::ui::gamble {

/// An option of the limited gamble: the single draw (5), free while free draws are held or once
/// its wait has passed, and the ten-draw (6), free while the gold gamble's free ten-draws last.
/// Both are paid in gold, at the promotion's prices while it runs.
class LimitedInfo : public GamebleInfo {
 public:
  static constexpr int once = 5;
  static constexpr int ten = 6;

  using GamebleInfo::GamebleInfo;

  std::string buttonLable() const override;
  std::string msgLale() const override;
  int cdTime() const override;
  int price() const override;

 protected:
  std::string cdTimerHandler() const override;
  int overNumber() const override;
};

/// The limited gamble's one type, gold, with its single draw and ten-draw.
class LimitedDate : public GamebleDate {
 public:
  LimitedDate() : GamebleDate(2) {}

 protected:
  void init() override;
};

}  // namespace pelor::ui::gamble
