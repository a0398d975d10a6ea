#pragma once

#include <optional>
#include <string>

#include "engine/controls/button/Button.h"
#include "ui/toolkit/buttons/ClickSound.h"

namespace pelor {

/// The standard text button. The theme skins it when it first enters the stage, so a skin of one's
/// own is set after that; a subclass gets none.
class GameButton : public Button, public ClickSound {
 public:
  enum SkinType { PUBLICSKIN, GLODSKIN, NoSkin };
  using Colors = StateValues<std::optional<Rgb>>;

  explicit GameButton(std::string label = "", SkinType skinType = PUBLICSKIN);

  SkinType skinType() const { return skinType_; }

  /// The red dot at the top right.
  void setPromptIcon(bool shown);
  bool promptIcon() const { return static_cast<bool>(promptIcon_); }

  // The label's colour: that of the state, or else the default one.
  const Colors& colors() const { return colors_; }
  void setDefaultColor(Rgb color) { change(colors_.defaultValue, color, Invalid::Styles); }
  void setDefaultSelectedColor(Rgb color);
  void setStateColor(ButtonState state, bool selected, Rgb color);

  /// A label too long for the room between the paddings takes a smaller font, down to `smallest`,
  /// rather than running over the button's rims; 0, the default, leaves it at its size.
  void setSmallestLabelSize(int smallest) { change(smallestLabelSize_, smallest, Invalid::Styles); }

  /// Free for the button's owner.
  Value arg;

 protected:
  void onCreate() override;
  void onDispose() override;
  void onResize() override;
  void setCurrentState(ButtonState state) override;
  Ref<Label> createLabel() override;
  void refreshLabelStyles(Label& label) override;

 private:
  void placePromptIcon();

  std::string firstLabel_;
  SkinType skinType_;
  Colors colors_;
  int smallestLabelSize_ = 0;
  Ref<DisplayObject> promptIcon_;
};

}  // namespace pelor
