#pragma once

#include "game/records/ItemDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class IconBase;
class Image;
}  // namespace pelor

namespace pelor::ui::bag {

/// A product of the event's crafting: its icon and name, lit while selected, with a marker once
/// the bag holds every material of its recipe.
class ActivityComposeItemCell : public CellOf<ItemDB> {
 public:
  static constexpr double Width = 222;
  static constexpr double Height = 84;

  ActivityComposeItemCell();
  ~ActivityComposeItemCell() override;

  bool promptIcon() const;
  void setPromptIcon(bool shown);

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;

 private:
  Ref<Image> light_;
  Ref<IconBase> icon_;
  Ref<GameLabel> name_;
  Ref<Image> marker_;
};

}  // namespace pelor::ui::bag
