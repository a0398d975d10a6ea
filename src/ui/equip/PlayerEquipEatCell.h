#pragma once

#include "ui/equip/PlayerEquipItemBussiness.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class IconBase;
class Image;
}  // namespace pelor

namespace pelor::ui::equip {

/// One unit of a tempering item, marked while it is picked. The list's `arg` is the selection
/// model.
class PlayerEquipEatCell : public CellOf<FeedEntry> {
 public:
  static constexpr double Width = 210;
  static constexpr double Height = 64;

  PlayerEquipEatCell();
  ~PlayerEquipEatCell() override;

  bool isMarked() const;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<IconBase> icon_;
  Ref<GameLabel> name_;
  Ref<Image> mark_;
};

}  // namespace pelor::ui::equip
