#pragma once

#include <optional>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextFormat.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

class GameImageButton;
class GameLabel;

/// Where a `DialogFrame` puts its title and close button.
struct DialogFrameStyle {
  /// The plate, centred at the top.
  double plateWidth = 262;
  double plateHeight = 33;
  double plateY = 2;
  Rgb titleColor = AssetsPack::LABEL_RED;
  int titleSize = 18;
  /// The title's top; without it the title is centred on the plate.
  std::optional<double> titleY = {};
  /// The close button's place, from the top right corner.
  double closeRight = 40;
  double closeY = -8;
};

/// The frame of a modal pop-up with a title: the panel "challenge_level_bg", the title centred on
/// the plate "title_bg", and the close picture of "ui/ui" at the top right corner, there from the
/// first frame. What the pop-up shows goes on top of it, in the frame's coordinates.
///
/// The close button dispatches `Close` and then takes the pop-up off the pop-up stack, disposing
/// it, unless a listener has taken it away already; an owner that embeds the frame listens to
/// `Close` and removes it. While a modal pop-up stands over the frame the close is out of sight.
///
/// Events: `Close`, before the pop-up goes.
class DialogFrame : public Sprite {
 public:
  DialogFrame(double width, double height, std::string title, const DialogFrameStyle& style = {});
  ~DialogFrame() override;

  double width() const override { return width_; }
  double height() const override { return height_; }

  const Ref<GameLabel>& title() const { return title_; }
  const Ref<GameImageButton>& closeButton() const { return close_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onClose();

  double width_;
  double height_;
  std::string titleText_;
  DialogFrameStyle style_;
  Ref<GameLabel> title_;
  Ref<GameImageButton> close_;
};

}  // namespace pelor
