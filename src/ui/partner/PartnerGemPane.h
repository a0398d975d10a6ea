#pragma once

#include <array>

#include "ui/toolkit/heroes/PartnerPaneBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/items/TooltipBase.h"

namespace pelor {
class GameImageButton;
class GameLabel;
class GemDB;
class Image;
}  // namespace pelor

namespace pelor::ui::partner {

class GemCell;

/// A hero's three gem slots, each set in once and then raised level by level for its material.
/// What an accepted upgrade changes reaches the hero even after the pane has gone; the pane itself
/// redraws, flashes and shows the gain only while it is shown.
class PartnerGemPane : public PartnerPaneBase {
 public:
  PartnerGemPane() = default;
  ~PartnerGemPane() override;

  const std::array<Ref<GemCell>, 3>& cells() const { return _gemList; }

 protected:
  void init() override;
  void updata() override;
  void onDispose() override;

 private:
  std::array<Ref<GemCell>, 3> _gemList;
};

/// A slot's icon: locked, empty with a mark that says whether the material is there, or the gem
/// with its level.
class GemIcon : public TriggeredIcon {
 public:
  GemIcon();

  /// Draws the slot's state; a slot whose rows are missing shows the empty border.
  void showSlot(const Ref<GemDB>& slot);

  bool isLocked() const { return isLocked_; }
  const Ref<Image>& mark() const { return mark_; }

 protected:
  void onDispose() override;

 private:
  void clearMarks();

  Ref<Image> mark_;
  Ref<Image> badge_;
  Ref<GameLabel> level_;
  bool isLocked_ = false;
};

/// One slot of the pane.
class GemCell : public Sprite {
 public:
  /// `index` counts from 1; `refresh` redraws the whole pane.
  GemCell(int index, Callback<void()> refresh);
  ~GemCell() override;

  void setSlot(Ref<GemDB> slot);

  const Ref<GemIcon>& icon() const { return icon_; }
  const Ref<GameLabel>& nameLabel() const { return name_; }
  const Ref<GameLabel>& propLabel() const { return prop_; }
  const Ref<GameLabel>& costLabel() const { return cost_; }
  const Ref<GameImageButton>& upButton() const { return upButton_; }
  const Ref<GameLabel>& maxLabel() const { return max_; }

  /// Inlays the gem, or raises it a level; nothing for a locked slot.
  void upgrade();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onIcon();
  void onUpgraded(const Ref<GemDB>& slot, int before, int result, int level);
  void showGain(int propId, int gain);

  int index_;
  Callback<void()> refresh_;
  Ref<GemDB> slot_;
  Ref<GemIcon> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> prop_;
  Ref<GameLabel> cost_;
  Ref<GameImageButton> upButton_;
  Ref<GameLabel> max_;
};

/// The material's panel for a hero, with the one button that sets the gem in.
class GemToolPane : public TooltipBase {
 public:
  void show(Ref<ItemDB> item, Ref<Role> role, Callback<void()> beset);
  /// Empty before `show`.
  Ref<GameButton> button() const;

 protected:
  void buttonClick(int position) override;
  void onDispose() override;

 private:
  Callback<void()> beset_;
};

}  // namespace pelor::ui::partner
