#pragma once

#include <string>

#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor {

class GameLabel;
class ItemDB;

/// The small icon of a material, with the count that the bag holds against the count needed
/// under it: green once the bag holds enough, orange-red until then. It never shows the record's
/// own count. Without its label it is a plain small icon.
///
/// It does not follow the bag: set the data again when the bag has changed.
class MaterialIcon : public TriggeredIcon {
 public:
  static constexpr double Scale = 0.44;

  explicit MaterialIcon(bool showLable = true, double scale = Scale)
      : showLable_(showLable), scale_(scale) {}

  /// An `ItemDB`; null clears the icon and the label.
  void setData(Ref<IiconBaseData> data) override;
  /// Empty without a label or data.
  std::string countText() const;

  /// A count as the counts of materials read: up to 999 as it is, then in whole thousands with
  /// "k" (1999 reads 1k).
  static std::string shortCount(int count);

 protected:
  void onCreate() override;

 private:
  bool showLable_;
  double scale_;
  Ref<GameLabel> label_;
};

}  // namespace pelor
