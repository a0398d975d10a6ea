#pragma once

#include "game/data/sheets/SheetDesignationData.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class Image;
}  // namespace pelor

namespace pelor::ui::designation {

/// One designation of the list: its name, and whether the player wears it, owns it or lacks it.
/// Its marks follow the designation worn and those granted while it shows.
class DesignationCell : public CellOf<Row<SheetDesignationData>> {
 public:
  static constexpr double Width = 160;
  static constexpr double Height = 36;

  const Ref<GameLabel>& nameLabel() const { return name_; }
  const Ref<Image>& wornMark() const { return worn_; }
  const Ref<Image>& lock() const { return lock_; }

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;

 private:
  void showMarks();

  Ref<Image> background_;
  Ref<GameLabel> name_;
  Ref<Image> worn_;
  Ref<Image> lock_;
};

}  // namespace pelor::ui::designation
