#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class GameLabel;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::gamble {

class GamebleInfo;
class PriceTag;

/// The button of one gamble option, with its price or free state above it and its message line
/// below. A tap on the button is told as `Event::Triggered` with the option.
///
/// It follows the option every frame while a wait runs, a free draw is held or the price is in
/// gold, so a push, the end of a wait or a promotion shows without a rebuild.
class ButtonCell : public Sprite {
 public:
  static constexpr double Width = 150;
  /// Between the cells of a row.
  static constexpr double RowGap = 40;

  explicit ButtonCell(Ref<GamebleInfo> option) : option_(std::move(option)) {}

  /// A cell for each of `options`, added to `parent` at `y` in a row centred across `width` from
  /// `left`, in their order.
  static std::vector<Ref<ButtonCell>> addRow(Sprite& parent,
                                             const std::vector<Ref<GamebleInfo>>& options,
                                             double left, double width, double y);

  const Ref<GamebleInfo>& option() const { return option_; }
  const Ref<GameButton>& button() const { return button_; }
  /// The button alone; the cell goes on following the option.
  void setIsEnabled(bool enabled);

  double width() const override { return Width; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void refresh();
  void onTap();

  Ref<GamebleInfo> option_;
  Ref<PriceTag> price_;
  Ref<GameButton> button_;
  Ref<GameLabel> message_;
  Ref<MovieClip> freeClip_;
  bool isRefreshing_ = false;
};

}  // namespace pelor::ui::gamble
