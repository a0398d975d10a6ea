#pragma once

#include <optional>
#include <vector>

#include "game/data/ReturnChain.h"
#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/windows/IGameTabBar.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor {

class Button;
class GameTabBar;

/// The base of every window. The frame makes one from the window table, hands it its argument and
/// its return chain, puts it on the stage, which builds it, and only then places it.
class GameWindows : public SpritePane, public IGameTabBar {
 public:
  /// The size by which the frame centres the window; that of the standard frame's inside unless
  /// given.
  explicit GameWindows(double width = 790, double height = 367) : SpritePane(width, height) {}

  /// Not called for an absent argument.
  virtual void setData(Value data) { data_ = std::move(data); }
  void lastWindow(ReturnChain chain) { lastAction_ = std::move(chain); }

  /// Returns along the chain, or to the hall.
  virtual void close();

  /// How much lower than usual the frame puts the close button: the standard frame's, and the one
  /// at a dimmed window's corner (for a window whose art stands lower than its top).
  virtual int off() const { return 0; }
  using SpritePane::off;

  /// Whether `initialize` or `draw` threw: then the window is half built, and the frame lets it go.
  bool hasFailedToBuild() const { return hasFailedToBuild_; }

  // These do nothing until the frame has handed over a close button. A window of a kind that gets
  // none hands over its own, which then counts as its way out.
  void setWindowClose(const Ref<Button>& button);
  const Ref<Button>& windowClose() const { return closeButton_; }
  /// A window hides or locks its close button while a request or an outcome of its own plays out.
  /// A hidden or locked button is no way out: `keptFor` says what keeps the player meanwhile.
  void setCloseButtonVisible(bool visible);
  void setCloseButtonEnable(bool enabled);
  /// Whether the close button shows; false without one.
  bool closeButtonVisible() const;
  /// Whether a modal pop-up stands over the window: it dims and blocks the window, close button
  /// included. Meanwhile the close is out of sight, for left dimmed beside the pop-up's own it
  /// would read as a second close of the pop-up; the pop-up is the way out. The close comes back as
  /// the last such pop-up goes.
  bool isUnderPopUp() const { return isUnderPopUp_; }
  /// Keeps `part`, a control of the window's own that the pop-ups cover as they cover the close
  /// (a bar along the window's edge), out of sight by the same rule.
  void hideUnderPopUps(const Ref<DisplayObject>& part);
  /// The same for `part` within a window; nothing outside one.
  static void hideUnderPopUps(DisplayObject& part);

  /// The rule of `WayOut` for a window: its close button, or another marked control, is shown and
  /// can be tapped; or the window is kept by name, for good (`WayOut::keep`) or for now
  /// (`keptFor`).
  bool hasWayOut() const;

 protected:
  /// Builds the window, once. This one adds the tab bar; a window without tabs does not call it.
  virtual void initialize();
  /// Runs once, right after `initialize`.
  virtual void draw() {}
  /// What keeps the player in the window at this moment, for one that holds its close button back
  /// while something of its own plays out: nothing, unless a window says so for that time.
  virtual std::optional<KeptBy> keptFor() const { return std::nullopt; }

  const Value& data() const { return data_; }
  const ReturnChain& lastAction() const { return lastAction_; }
  /// For a window of this id that takes no argument of its own, called as it is built. A fight
  /// brings the window that led to it back with the argument it was last opened with and no
  /// chain: the chain becomes that argument, so that closing the window after its fights still
  /// leads the way that the player came.
  void keepWayBackOverFights(int id);
  const Ref<GameTabBar>& titalTabs() const { return titalTabs_; }

  void onAddedToStage() override;
  void onRemovedFromStage() override;
  void onDispose() override;

 private:
  Value data_;
  ReturnChain lastAction_;
  Ref<GameTabBar> titalTabs_;
  Ref<Button> closeButton_;
  /// Shows or hides the close button and the parts hidden with it as the pop-up stack changes.
  void followPopUps();
  void showCloseAsWanted();

  /// What the window itself wants of its close button.
  bool isCloseWanted_ = true;
  bool isUnderPopUp_ = false;
  std::vector<Weak<DisplayObject>> hiddenUnderPopUps_;
  bool isBuilt_ = false;
  bool hasFailedToBuild_ = false;
};

}  // namespace pelor
