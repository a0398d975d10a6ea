#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"

namespace pelor {

class GameLabel;

/// A framed column that is as high as what it holds.
class PropertyBox : public HorizontalLayoutDisplay {
 public:
  static constexpr double Width = 210;

  PropertyBox();
  ~PropertyBox() override;

  /// Markup for a name followed by its amount, in white and with its sign.
  static std::string bonusLine(std::string_view name, int amount);
  static std::string propertyLine(int propId, int amount);

  /// Shows these lines of markup in yellow, on the labels that it already has as far as they go.
  void setLines(const std::vector<std::string>& lines);

 protected:
  void onCreate() override;

 private:
  std::vector<Ref<GameLabel>> labels_;
};

}  // namespace pelor
