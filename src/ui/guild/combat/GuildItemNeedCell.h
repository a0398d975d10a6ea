#pragma once

#include "ui/toolkit/items/ItemCell.h"

namespace pelor {
class Image;
}

namespace pelor::ui::guild {

/// An item tile of the storehouse's hand-out, which also marks the item when the member named by
/// the list's argument has asked for it. The list holds `GuildBankItemDB` entries; any other entry
/// shows no mark.
class GuildItemNeedCell : public ItemCell {
 public:
  GuildItemNeedCell();
  ~GuildItemNeedCell() override;

  bool showsNeedMark() const { return mark_ != nullptr; }

 protected:
  void commitData() override;

 private:
  Ref<Image> mark_;
};

}  // namespace pelor::ui::guild
