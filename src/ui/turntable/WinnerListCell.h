#pragma once

#include "game/records/TurntableWinnerDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::turntable {

/// A jackpot winner: when, in the device's time zone, who, and the gold won.
class WinnerListCell : public CellOf<TurntableWinnerDB> {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 40;

  ~WinnerListCell() override;

  /// `DateString3` of a moment in Unix seconds, month, day, hour and minute without leading zeros.
  static std::string dateOf(int unixSeconds);

  const Ref<GameLabel>& date() const { return date_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<ResIconLabel>& gold() const { return gold_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GameLabel> date_;
  Ref<GameLabel> name_;
  Ref<ResIconLabel> gold_;
};

}  // namespace pelor::ui::turntable
