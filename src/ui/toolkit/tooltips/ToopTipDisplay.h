#pragma once

#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/InfoCard.h"

namespace pelor {

/// A card that stacks its lines in a column, and is as high as they need.
class ToopTipDisplay : public InfoCard {
 protected:
  static constexpr int Margin = 15;
  static constexpr int TitleSize = 20;
  static constexpr double TextWidth = 285;

  ToopTipDisplay() : InfoCard(315) {}

  /// Adds the lines. The bottom margin and the frame follow by themselves.
  virtual void init() = 0;

  /// Puts a control below the lines so far, leaving its x. Unless `isWorp`, the next line starts at
  /// the same height.
  void addToopDisplay(const Ref<Control>& display, bool isWorp = true);
  void addLine(std::string text, const LabelStyle& style = {});
  /// A text that wraps.
  void addParagraph(std::string text, Rgb color = AssetsPack::LABEL_LIGHTBROWN,
                    double width = TextWidth);
  void addToolTipHeight(int gap = Margin) { nextY_ += gap; }

  void onCreate() override;

 private:
  double nextY_ = Margin;
};

}  // namespace pelor
