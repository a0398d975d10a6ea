#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/controls/layout/Layout.h"
#include "engine/display/Sprite.h"

namespace pelor {

/// Names an aspect of a control that can be out of date. A subclass may declare more:
/// `static constexpr InvalidationFlag INVALIDATION_FLAG_SWAP = "swap";`
struct InvalidationFlag {
  consteval InvalidationFlag(const char* flagName) : name(flagName) {}
  bool operator==(const InvalidationFlag&) const = default;

  std::string_view name;
};

namespace Invalid {
inline constexpr InvalidationFlag Data = "data";
inline constexpr InvalidationFlag Layout = "layout";
inline constexpr InvalidationFlag Scroll = "scroll";
inline constexpr InvalidationFlag Selected = "selected";
inline constexpr InvalidationFlag Size = "size";
inline constexpr InvalidationFlag State = "state";
inline constexpr InvalidationFlag Styles = "styles";
}  // namespace Invalid

/// A sprite with a size of its own that puts off its work: setters only note what is out of date,
/// and one `draw` at the end of the frame deals with all of it.
///
/// A subclass builds its children in `initialize` and brings them up to date in `draw`. Whoever
/// needs the outcome sooner, a measured size above all, calls `validate`.
///
/// Events: `Resize`, whenever the size has changed.
class Control : public Sprite {
 public:
  /// Marks everything as out of date, as it is in a new control.
  void invalidate();
  void markInvalid(InvalidationFlag flag);
  /// Whether anything, or one aspect, is out of date. Within `draw`: whether it needs drawing.
  bool isInvalid() const;
  bool isInvalid(InvalidationFlag flag) const;

  /// Initializes and draws now if that is due, also off the stage. Does nothing inside `draw`.
  void validate();
  bool isInitialized() const { return initialized_; }

  /// The size that was set or else, as of the last `draw`, the larger of the measured and the
  /// minimum one. Setting it resizes the control and leaves the scale alone; neither counts here.
  double width() const override;
  double height() const override;
  void setWidth(double width) override;
  void setHeight(double height) override;
  Size size() const { return {width(), height()}; }

  std::optional<double> explicitWidth() const { return explicitWidth_; }
  std::optional<double> explicitHeight() const { return explicitHeight_; }
  /// An absent side is measured again.
  void setExplicitSize(std::optional<double> width, std::optional<double> height);
  /// What the size would be if none were set.
  Size naturalSize() const;

  void setMinWidth(double width) { setMinSize(width, minSize_.height); }
  void setMinHeight(double height) { setMinSize(minSize_.width, height); }
  void setMinSize(double width, double height);

  /// A disabled control does not react to input.
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

  /// Chooses the theme's initializer; see `Theme`.
  const std::string& styleName() const { return styleName_; }
  void setStyleName(std::string_view name) { styleName_ = name; }

  /// Forgets the touch, if the control is following it. A scroller that starts to drag calls this
  /// on the controls around it; those inside it get the touch as `Cancelled`.
  virtual void abandonTouch(int /*touchId*/) {}

  Rect localBounds() const override { return {0, 0, width(), height()}; }
  Ref<DisplayObject> hitTest(Point local) override;

 protected:
  /// Runs once: on first entering the stage, after the theme, or at a `validate` before that.
  virtual void initialize() {}
  /// Brings up to date what `isInvalid` names. What it marks invalid itself leads to another `draw`
  /// straight after; a change of size does not.
  virtual void draw() {}
  /// Called just before the `Resize` event.
  virtual void onResize() {}

  /// Reports the size that the content needs.
  void setMeasuredSize(Size size);
  /// The room for content: the sides that were set; the others are unlimited.
  Size availableSize() const;
  bool isDrawing() const { return drawing_; }

  /// Whether the whole rectangle takes touches, and not only the children. Off at first.
  void setSolid(bool solid) { solid_ = solid; }

  /// The body of a setter: stores a value that differs, and marks `flag`. Returns whether it did.
  template <class T, class U>
  bool change(T& field, U&& value, InvalidationFlag flag) {
    if (field == value) return false;
    field = std::forward<U>(value);
    markInvalid(flag);
    return true;
  }

  /// An override calls this one.
  void onAddedToStage() override;

 private:
  friend class ValidationQueue;

  struct Flags {
    bool all = false;
    std::vector<InvalidationFlag> named{};

    bool any() const { return all || !named.empty(); }
    bool has(InvalidationFlag flag) const;
    void add(InvalidationFlag flag);
    void clear();
  };

  void initializeOnce();
  void drawOnce();
  void schedule();
  void markSizeInvalid();
  void announceResize(Size before);

  Flags pending_{.all = true};
  Flags beingDrawn_;
  std::optional<double> explicitWidth_;
  std::optional<double> explicitHeight_;
  Size measuredSize_;
  Size minSize_;
  std::string styleName_;
  bool enabled_ = true;
  bool solid_ = false;
  bool styled_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
  bool drawing_ = false;
  bool queued_ = false;
};

/// Validates `object` if it is a control, so that its size can be read.
void validateIfControl(const Ref<DisplayObject>& object);

}  // namespace pelor
