#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ScrollContainer;
}

namespace pelor::ui::strategy {

/// The built-in strategy guide: one scrolling page of sections, each a title, paragraphs and rows
/// of class pictures. It sends nothing.
class StrategyLayer : public GameWindows {
 public:
  static constexpr double itemGap = 5;
  static constexpr double margin = 10;
  /// Where the two columns of a picture row start, and their picture's size.
  static constexpr double firstColumn = 130;
  static constexpr double secondColumn = 390;
  static constexpr double lineHeight = 50;
  static constexpr double pictureWidth = 137;
  static constexpr double pictureHeight = 40;

  const Ref<ScrollContainer>& page() const { return page_; }

 protected:
  void initialize() override;

 private:
  Ref<ScrollContainer> page_;
};

}  // namespace pelor::ui::strategy
