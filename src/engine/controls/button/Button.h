#pragma once

#include <optional>
#include <string>

#include "engine/controls/Control.h"
#include "engine/controls/button/StateValues.h"

namespace pelor {

class Label;
class TouchEvent;
struct Touch;

/// A tappable control: a skin stretched to its size and, on it, an icon and a label side by side.
/// Skin and icon are chosen by state and selection, and are disposed with the button.
///
/// Events: `Triggered` when a touch that began on it ends on it, and `Change` when the selection
/// changes. A toggle flips its selection after `Triggered`.
class Button : public Control {
 public:
  using Pictures = StateValues<Ref<DisplayObject>>;

  Button();

  const std::string& label() const { return label_; }
  void setLabel(std::string label);

  bool isToggle() const { return toggle_; }
  void setToggle(bool toggle) { toggle_ = toggle; }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  void setEnabled(bool enabled) override;
  ButtonState currentState() const { return state_; }

  /// Without a size of its own, the button is at least as large as the default skin was when set.
  void setDefaultSkin(const Ref<DisplayObject>& skin);
  void setDefaultSelectedSkin(const Ref<DisplayObject>& skin);
  void setSkin(ButtonState state, const Ref<DisplayObject>& skin);
  void setSelectedSkin(ButtonState state, const Ref<DisplayObject>& skin);
  const Pictures& skins() const { return skins_; }

  /// An icon keeps its own size. One that is replaced is removed, but not disposed.
  void setDefaultIcon(const Ref<DisplayObject>& icon);
  void setDefaultSelectedIcon(const Ref<DisplayObject>& icon);
  void setIcon(ButtonState state, const Ref<DisplayObject>& icon);
  void setSelectedIcon(ButtonState state, const Ref<DisplayObject>& icon);
  void setIcons(const Pictures& icons);
  const Pictures& icons() const { return icons_; }

  const Insets& padding() const { return padding_; }
  void setPadding(const Insets& padding) { change(padding_, padding, Invalid::Layout); }
  void setPaddingTop(double top) { change(padding_.top, top, Invalid::Layout); }
  void setPaddingRight(double right) { change(padding_.right, right, Invalid::Layout); }
  void setPaddingBottom(double bottom) { change(padding_.bottom, bottom, Invalid::Layout); }
  void setPaddingLeft(double left) { change(padding_.left, left, Invalid::Layout); }
  /// Between the icon and the label.
  void setGap(double gap) { change(gap_, gap, Invalid::Layout); }
  /// Where icon and label sit within the padding; in the centre at first.
  void setContentAlign(Align horizontal, Align vertical);

  void abandonTouch(int touchId) override;

 protected:
  /// Called when the button is to enter another state.
  virtual void setCurrentState(ButtonState state);
  /// Follows the touches on the button and its children.
  virtual void touchHandler(TouchEvent& event);
  /// What a tap on a toggle does.
  virtual void toggle() { setSelected(!selected_); }

  // The steps of `draw`, in order. The first two run after a change of state, selection or styles.

  /// Shows the skin of the moment as the bottom child.
  virtual void refreshSkin();
  /// Shows the icon of the moment just above the skin.
  virtual void refreshIcon();
  /// Called once, when the button first has a text to show.
  virtual Ref<Label> createLabel();
  virtual void refreshLabelStyles(Label& /*label*/) {}
  /// Calls `setMeasuredSize`.
  virtual void autoSizeIfNeeded();
  virtual void layoutContent();

  const Ref<DisplayObject>& currentSkin() const { return currentSkin_; }
  const Ref<DisplayObject>& currentIcon() const { return currentIcon_; }
  /// Empty until the button has been drawn with a text.
  const Ref<Label>& labelRenderer() const { return labelRenderer_; }

  /// Ends a press without a tap.
  void cancelPress();

  void onCreate() override;
  void draw() override;
  void onRemovedFromStage() override;
  void onDispose() override;

 private:
  void enterState(ButtonState state);
  void followPress(const Touch& touch);
  void replaceSkin(Ref<DisplayObject>& slot, const Ref<DisplayObject>& skin);
  void refreshLabel();
  void onIconResized();
  Size contentSize() const;

  std::string label_;
  Pictures skins_;
  Pictures icons_;
  Ref<DisplayObject> currentSkin_;
  Ref<DisplayObject> currentIcon_;
  Ref<Label> labelRenderer_;
  Size skinSize_;
  Insets padding_;
  double gap_ = 0;
  Align horizontalAlign_ = Align::Center;
  Align verticalAlign_ = Align::Center;
  ButtonState state_ = ButtonState::Up;
  std::optional<int> pressId_;
  bool toggle_ = false;
  bool selected_ = false;
};

}  // namespace pelor
