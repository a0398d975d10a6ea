/*
 * Shows a material's icon and writes the held and needed counts beneath it. `onCreate` makes the
 * label only when the constructor asked for one, so the other methods test `label_` before they
 * use it.
 */
#include "ui/toolkit/compose/MaterialIcon.h"

#include "game/data/Global.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

void MaterialIcon::onCreate() {
  TriggeredIcon::onCreate();
  setScaleOff(scale_);
  itemIcon()->hideCount();
  if (!showLable_) return;
  // Ten units wider than the icon on either side, which leaves the centred counts more room.
  label_ =
      add<GameLabel>({.x = -10, .y = height() + 1, .width = width() + 20, .touchable = false}, "",
                     LabelStyle{.size = AssetsPack::lable_size5, .align = TextAlign::Center});
}

std::string MaterialIcon::shortCount(int count) {
  if (count <= 999) return std::to_string(count);
  return std::to_string(count / 1000) + "k";
}

void MaterialIcon::setData(Ref<IiconBaseData> data) {
  // An item that the sheets lack shows as nothing.
  auto item = refCast<ItemDB>(data);
  if (item && !item->Model) item = nullptr;
  TriggeredIcon::setData(item);
  if (!label_) return;
  if (!item) return label_->setText("");
  const int held = Global::bagMgr()->getItemCountById(item->Id);
  label_->setText(shortCount(held) + "/" + shortCount(item->needCount));
  // The colour compares the full counts, not the shortened text: 1200 held of 1900 needed reads
  // "1k/1k" and is still orange.
  label_->setColor(held >= item->needCount ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_ORANGE);
}

std::string MaterialIcon::countText() const {
  return label_ ? label_->text() : std::string();
}

}  // namespace pelor
