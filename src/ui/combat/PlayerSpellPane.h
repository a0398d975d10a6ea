#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class CommonScene;
class Event;
class Juggler;
class ResLoadingGroup;
class Scale9Image;
class UnitData;
}  // namespace pelor

namespace pelor::ui::combat {

class PlayerSpellIcon;

/// The bar of ultimate buttons at the foot of a fight: one button for each unit of the shown side
/// that has an ultimate spell, heroes and summons alike, ordered by their stance priority (highest
/// first, equals in the order they entered) and centred on the screen.
///
/// It fills itself from the director's "enterScene" and "Reborth". The shown side is camp 1, except
/// in an arena replay that the defender watches. Buttons are never removed during a fight: a dead
/// hero's stays, greyed, until the hero comes back or the bar is disposed with the overlay.
class PlayerSpellPane : public Sprite {
 public:
  /// The button row's top, below the bar's top edge.
  static constexpr double kRowY = 6;

  /// The view clock and the battle scene, whose view width centres the row.
  PlayerSpellPane(const Ref<Juggler>& juggler, const Ref<CommonScene>& scene);

  /// Binds the unit to its button, making one when no button shows a unit of its entity id.
  void addPlayers(const Ref<UnitData>& ud);

  /// Left to right.
  const std::vector<Ref<PlayerSpellIcon>>& buttons() const { return buttons_; }
  /// Empty until its picture has loaded.
  const Ref<Scale9Image>& background() const { return bg_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onUnit(Event& event);
  /// The camp whose heroes get buttons.
  int shownCamp() const;
  void placeButtons();
  void showBackground(const Ref<ResLoadingGroup>& group);
  void sizeBackground();
  double screenWidth() const;

  Weak<Juggler> juggler_;
  Weak<CommonScene> scene_;
  Ref<Sprite> row_;
  std::vector<Ref<PlayerSpellIcon>> buttons_;
  Ref<ResLoadingGroup> bgGroup_;
  Ref<Scale9Image> bg_;
  /// The background picture's own height.
  double bgHeight_ = 0;
};

}  // namespace pelor::ui::combat
