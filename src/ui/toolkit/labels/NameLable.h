#pragma once

#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

class IName;

/// The centred name of a hero or an item: smaller when it is long, and coloured by quality.
class NameLable : public GameLabel {
 public:
  explicit NameLable(double width);

  void setText(std::string text) override;
  /// A quality step shows as a coloured "+2"; without one, the whole name takes the colour.
  void setRole(const IName& named);

 protected:
  void onCreate() override;

 private:
  double labelWidth_;
};

}  // namespace pelor
