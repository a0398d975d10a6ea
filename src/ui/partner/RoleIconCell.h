#pragma once

#include <array>

#include "engine/base/Callback.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class GameProgressBarMask;
class Image;
class PartnerName;
class Role;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::partner {

class EquipLittleIcon;

/// What a tap on a cell of the hero list says: the hero, whether the player owns it, and where the
/// cell stands in its grid. Taken at the tap, since a push may rebuild the grid before the reply.
struct HeroTap {
  Ref<Role> role;
  bool isGet = false;
  Point start;
};

/// A hero of the list: icon, name, what it deals, and either its six equipment slots (owned) or its
/// soul-stone progress (not yet owned). A red dot shows when a slot can be filled or the hero can
/// be summoned.
class RoleIconCell : public SpriteButton {
 public:
  static constexpr double Width = 220;
  static constexpr double Height = 84;
  static constexpr double HELEP_WIDTH = 240;
  static constexpr double HELEP_HEIGHT = 90;

  using Tapped = Callback<void(const HeroTap&)>;

  RoleIconCell(bool isCalled, Tapped tapped);
  ~RoleIconCell() override;

  const Ref<Role>& role() const { return role_; }
  void setRole(Ref<Role> role);
  /// Owned, in the first grid.
  bool isGet() const;
  bool hasRedDot() const { return errorIcon_ != nullptr; }
  /// Stands out above the cell's top edge, by `DotOverhang`.
  const Ref<Image>& redDot() const { return errorIcon_; }
  static constexpr double DotOverhang = 8;

  double width() const override { return Width; }
  double height() const override { return Height; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void showOwned();
  void showProgress();
  void setRedDot(bool shown);
  void offerToGuide();
  void onTap();

  bool isCalled_;
  Tapped tapped_;
  Ref<Role> role_;
  Ref<RoleIcon> icon_;
  Ref<PartnerName> name_;
  Ref<Image> proIcon_;
  std::array<Ref<EquipLittleIcon>, 6> equipIcon_;
  Ref<GameProgressBarMask> bar_;
  Ref<Image> errorIcon_;
};

/// The held soul stones of a hero against what its summons needs, from 0 to 1; 0 for a need of 0.
double summonProgress(const Role& role);
/// Whether the player holds the soul stones that the summons needs. A need of 0 is always met.
bool canSummon(const Role& role);

}  // namespace pelor::ui::partner
