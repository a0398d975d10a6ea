#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class SwichtButton;
}

namespace pelor::ui::player {

/// One of the player card's settings: its caption beside an on/off switch. The type says which:
/// -1 shows the other players in the hall; 4 is the sound; 8, 16 and 32 are the reminders of
/// full power, meal-time power and full spell points, which the server keeps as bits of
/// `ClientFirstState` (a set bit turns its option off).
class GameCheck : public Sprite {
 public:
  static constexpr int showPlayers = -1;
  static constexpr int sound = 4;
  static constexpr int fullPower = 8;
  static constexpr int mealPower = 16;
  static constexpr int spellPoints = 32;

  explicit GameCheck(int type) : type_(type) {}

  int type() const { return type_; }
  bool isOn() const;
  const Ref<SwichtButton>& swicht() const { return swicht_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  /// Whether the option is on, as the game keeps it.
  bool storedState() const;
  void onChange();

  int type_;
  Ref<SwichtButton> swicht_;
};

}  // namespace pelor::ui::player
