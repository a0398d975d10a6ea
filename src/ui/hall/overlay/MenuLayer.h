#pragma once

#include <map>
#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class Event;
}

namespace pelor::ui::hall {

class MenuImageButton;
class MenuSwitch;

/// The hall's main menu in the bottom right corner: a switch that slides in one button for each
/// unlocked feature, a row along the bottom and a column along the right, and slides them away
/// again. Red dots show on the switch while it is closed and on the buttons while it is open. It
/// closes by itself when the avatar sets off.
///
/// Events: `OPEN` once it has opened, `CLOSE` once it has closed. It builds itself when it first
/// reaches the stage.
class MenuLayer : public Sprite {
 public:
  static constexpr EventType OPEN = "open";
  static constexpr EventType CLOSE = "close";

  struct Slot {
    int windowId;
    /// The picture is "hall/" followed by this.
    int icon;
  };
  /// The buttons by slot, laid out in slot order.
  static const std::map<int, Slot>& configuration();
  /// The windows whose buttons stand in the right column; a left column holds none.
  static const std::vector<int> RightButtonActionId;
  static const std::vector<int> LeftButtonActionId;

  bool isOpen() const { return open_; }
  /// Whether the closed menu's switch wears a red dot.
  bool hasSwitchTalent() const { return switchTalent_ != nullptr; }
  const Ref<MenuSwitch>& menuSwitch() const { return switch_; }
  /// Empty while the menu is closed.
  std::vector<Ref<MenuImageButton>> buttons() const;

  /// As it opens, a tap where one of its buttons comes to stand is taken by the menu: it fires
  /// nothing, and does not walk the hero off to the spot under the button, which would close it.
  Ref<DisplayObject> hitTest(Point local) override;

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  enum class Place { Bottom, Right, Left };
  static Place placeOf(int windowId);
  /// Where a button stands once the menu has opened.
  Point openPlace(const MenuImageButton& button) const;

  void build();
  void listen();
  void evaluate(int windowId);
  void onEquipUpdate(Event& event);
  void refreshTalents();
  void onSwitch();
  void buildButtons();
  void onTweenDone();
  void endAnimation();
  void onButton(int windowId);
  void closeOnWalk();

  Ref<Sprite> container_;
  Ref<MenuSwitch> switch_;
  Ref<DisplayObject> switchTalent_;
  bool open_ = false;
  bool isBuilt_ = false;
  int tweensDone_ = 0;
  std::vector<int> flags_;
};

}  // namespace pelor::ui::hall
