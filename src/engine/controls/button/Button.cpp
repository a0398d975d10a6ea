/*
 * Turns touches into button states and taps, and shows the skin, icon and label that fit.
 * `touchHandler` follows one touch at a time through `pressId_`; a change of state or selection
 * only marks flags. `draw` then picks the pictures, updates the label, measures and lays out, in
 * that order, because each step reads the results of those before it.
 */
#include "engine/controls/button/Button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/controls/Label.h"
#include "engine/controls/TriggeringControl.h"
#include "engine/display/TouchEvent.h"

namespace pelor {

Button::Button() {
  setSolid(true);
}

void Button::setLabel(std::string label) {
  change(label_, std::move(label), Invalid::Layout);
}

void Button::setSelected(bool selected) {
  if (change(selected_, selected, Invalid::Selected)) dispatch(Event::Change);
}

void Button::setEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  Control::setEnabled(enabled);
  // Comes after the base call, since `cancelPress` chooses between `Up` and `Disabled` by
  // `isEnabled`.
  cancelPress();
}

void Button::setDefaultSkin(const Ref<DisplayObject>& skin) {
  // Forgets the old size so that `replaceSkin` takes that of the new default skin. Setting the
  // same skin again keeps it.
  if (skin != skins_.defaultValue) skinSize_ = {};
  replaceSkin(skins_.defaultValue, skin);
}

void Button::setDefaultSelectedSkin(const Ref<DisplayObject>& skin) {
  replaceSkin(skins_.defaultSelectedValue, skin);
}

void Button::setSkin(ButtonState state, const Ref<DisplayObject>& skin) {
  replaceSkin(skins_.at(state, false), skin);
}

void Button::setSelectedSkin(ButtonState state, const Ref<DisplayObject>& skin) {
  replaceSkin(skins_.at(state, true), skin);
}

void Button::setDefaultIcon(const Ref<DisplayObject>& icon) {
  change(icons_.defaultValue, icon, Invalid::Styles);
}

void Button::setDefaultSelectedIcon(const Ref<DisplayObject>& icon) {
  change(icons_.defaultSelectedValue, icon, Invalid::Styles);
}

void Button::setIcon(ButtonState state, const Ref<DisplayObject>& icon) {
  change(icons_.at(state, false), icon, Invalid::Styles);
}

void Button::setSelectedIcon(ButtonState state, const Ref<DisplayObject>& icon) {
  change(icons_.at(state, true), icon, Invalid::Styles);
}

void Button::setIcons(const Pictures& icons) {
  icons_ = icons;
  // The tables are not compared, so this always leads to a draw.
  markInvalid(Invalid::Styles);
}

void Button::setContentAlign(Align horizontal, Align vertical) {
  change(horizontalAlign_, horizontal, Invalid::Layout);
  change(verticalAlign_, vertical, Invalid::Layout);
}

void Button::abandonTouch(int touchId) {
  if (pressId_ == touchId) cancelPress();
}

void Button::setCurrentState(ButtonState state) {
  change(state_, state, Invalid::State);
}

void Button::touchHandler(TouchEvent& event) {
  if (!isEnabled()) return;
  const Touch& touch = event.touch();
  // During a press, other touches are ignored, hovering included.
  if (pressId_) {
    if (touch.id == *pressId_) followPress(touch);
  } else if (touch.phase == TouchPhase::Began && isOnStage()) {
    pressId_ = touch.id;
    enterState(ButtonState::Down);
  } else if (touch.phase == TouchPhase::Hover) {
    enterState(ButtonState::Hover);
  } else if (touch.phase == TouchPhase::HoverEnded) {
    enterState(ButtonState::Up);
  }
}

void Button::refreshSkin() {
  const Ref<DisplayObject> skin = skins_.valueFor(state_, selected_);
  if (skin == currentSkin_) return;
  removeChild(std::exchange(currentSkin_, skin));
  if (skin) addChildAt(skin, 0);
}

void Button::refreshIcon() {
  const Ref<DisplayObject> icon = icons_.valueFor(state_, selected_);
  if (icon == currentIcon_) return;
  // An icon that is no longer shown must not cause a new layout when it resizes.
  if (currentIcon_) currentIcon_->off(Event::Resize, this, &Button::onIconResized);
  removeChild(std::exchange(currentIcon_, icon));
  if (!icon) return;
  addChildAt(icon, childIndex(currentSkin_) + 1);
  icon->on(Event::Resize, this, &Button::onIconResized);
}

Ref<Label> Button::createLabel() {
  return make<Label>();
}

void Button::autoSizeIfNeeded() {
  const Size content = contentSize();
  // With a content width of 60, 20 of horizontal padding and a skin 100 wide, the result is 100;
  // with a content width of 90 it is 110.
  setMeasuredSize({std::max(content.width + padding_.horizontal(), skinSize_.width),
                   std::max(content.height + padding_.vertical(), skinSize_.height)});
}

void Button::layoutContent() {
  if (currentSkin_) currentSkin_->setSize(width(), height());

  double x = padding_.left +
             alignedOffset(horizontalAlign_, contentSize().width, width() - padding_.horizontal());
  const auto placeNext = [&](DisplayObject& part) {
    const double y = alignedOffset(verticalAlign_, part.height(), height() - padding_.vertical());
    // Only the position is rounded. `x` keeps its fraction, so rounding errors do not add up from
    // part to part.
    part.setPosition(std::round(x), std::round(padding_.top + y));
    // From x = 10, an icon 20 wide and a gap of 5 put the label at 35.
    x += part.width() + gap_;
  };
  if (currentIcon_) placeNext(*currentIcon_);
  if (labelRenderer_) placeNext(*labelRenderer_);
}

void Button::cancelPress() {
  pressId_.reset();
  enterState(isEnabled() ? ButtonState::Up : ButtonState::Disabled);
}

void Button::onCreate() {
  Control::onCreate();
  on(Event::Touch, this, &Button::touchHandler);
}

void Button::draw() {
  if (isInvalid(Invalid::State) || isInvalid(Invalid::Selected) || isInvalid(Invalid::Styles)) {
    refreshSkin();
    refreshIcon();
  }
  refreshLabel();
  // An icon that is itself a control has its final size only once validated, and `contentSize`
  // reads that size next.
  validateIfControl(currentIcon_);
  autoSizeIfNeeded();
  layoutContent();
}

void Button::onRemovedFromStage() {
  // Without this, `pressId_` would still name the old touch when the button returns, and new
  // touches would be ignored.
  cancelPress();
  Control::onRemovedFromStage();
}

void Button::onDispose() {
  for (Pictures* pictures : {&skins_, &icons_}) {
    // Covers the pictures of other states as well, which are not children at the moment. The
    // tables are emptied before anything is disposed.
    std::exchange(*pictures, {}).forEach([](const auto& picture) { picture->dispose(); });
  }
  currentSkin_.reset();
  currentIcon_.reset();
  Control::onDispose();
}

void Button::enterState(ButtonState state) {
  if (state != state_) setCurrentState(state);
}

void Button::followPress(const Touch& touch) {
  const bool inside = touch.isInside(this);
  // Leaving the button shows `Up` but keeps the press, so moving back in shows `Down` again.
  if (!touch.isOver()) return enterState(inside ? ButtonState::Down : ButtonState::Up);

  // The press ends before listeners run, so they find the button already released.
  cancelPress();
  if (!inside || touch.phase == TouchPhase::Cancelled) return;
  {
    // The scope closes before `toggle`, so a `Change` that follows is not heard as part of the
    // trigger.
    const TriggerScope tapped(*this);
    dispatch(Event::Triggered);
  }
  // A listener may have disposed the button.
  if (toggle_ && !isDisposed()) toggle();
}

void Button::replaceSkin(Ref<DisplayObject>& slot, const Ref<DisplayObject>& skin) {
  if (!change(slot, skin, Invalid::Styles) || !skin) return;
  // Only the first skin counts until `setDefaultSkin` resets the size. A `Down` skin of 80 by 30
  // set first gives 80 by 30, and a default skin of 100 by 40 then replaces that.
  if (skinSize_ == Size{}) skinSize_ = {skin->width(), skin->height()};
}

void Button::refreshLabel() {
  if (!labelRenderer_) {
    if (label_.empty()) return;
    labelRenderer_ = createLabel();
    labelRenderer_->setTouchable(false);
    // Below whatever a subclass or a screen has added, such as a badge.
    addChildAt(labelRenderer_, std::max(childIndex(currentSkin_), childIndex(currentIcon_)) + 1);
  }
  labelRenderer_->setText(label_);
  // Once created, the label stays a child and is merely hidden while there is no text.
  labelRenderer_->setVisible(!label_.empty());
  refreshLabelStyles(*labelRenderer_);
  labelRenderer_->validate();
}

void Button::onIconResized() {
  // Within a draw, the icon is measured after it is validated, so marking the layout would only
  // cause a needless second draw.
  if (!isDrawing()) markInvalid(Invalid::Layout);
}

// An icon of 20 by 20, a gap of 5 and a label of 60 by 16 make 85 by 20. The gap counts only when
// both are shown.
Size Button::contentSize() const {
  Size content;
  if (currentIcon_) content = {currentIcon_->width(), currentIcon_->height()};
  if (labelRenderer_ && !label_.empty()) {
    content.width += labelRenderer_->width() + (currentIcon_ ? gap_ : 0);
    content.height = std::max(content.height, labelRenderer_->height());
  }
  return content;
}

}  // namespace pelor
