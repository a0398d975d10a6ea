#pragma once

#include "engine/base/Callback.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor {
class GameImageButton;
class GameLabel;
class GemDB;
class Image;
}  // namespace pelor

namespace pelor::ui::partner {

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

}  // namespace pelor::ui::partner
