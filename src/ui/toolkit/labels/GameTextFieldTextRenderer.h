#pragma once

#include "engine/controls/Label.h"

namespace pelor {

/// What lies behind a text to set it off from the background.
enum class FilterType { None, ThickOutline, Outline, Shadow };

std::vector<TextFilter> filtersOf(FilterType type);

/// A label with one of the game's outlines or its shadow.
class GameTextFieldTextRenderer : public Label {
 public:
  FilterType filterType() const { return filterType_; }
  void setFilterType(FilterType type);

 private:
  FilterType filterType_ = FilterType::None;
};

}  // namespace pelor
