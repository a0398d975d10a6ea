#pragma once

#include "ui/toolkit/tooltips/InfoCard.h"

namespace pelor {

class IiconBaseData;

/// The card of a hero, an item or a reward: its icon, name and level over a description. Of any
/// other record it shows the icon alone.
class MonsterTooltip : public InfoCard {
 public:
  explicit MonsterTooltip(Ref<IiconBaseData> data) : InfoCard(350), data_(std::move(data)) {}

 protected:
  void onCreate() override;

 private:
  /// Returns the height that they take.
  double addDescription(const std::vector<std::string>& lines);

  Ref<IiconBaseData> data_;
};

}  // namespace pelor
