/*
 * Draws one steal or slavery and counts its time down. Filling the row picks the texts by the
 * entry's identity and starts a ticker, which rewrites the time until it runs out and then removes
 * the item from the list. Taps are passed on as events of the owning list, so the pane that holds
 * the list decides what they do.
 */
#include "ui/mines/MineralStealCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "ui/mines/MineFacts.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::mines {
namespace {

constexpr double tickSeconds = 0.2;
constexpr double pictureScale = 0.6;

}  // namespace

void MineralStealCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  picture_ = add<GameImageButton>({.x = 10, .y = 4});
  picture_->setScale(pictureScale);
  picture_->on(Event::Triggered, this, &MineralStealCell::onPicture);
  status_ = add<GameLabel>({.x = 110, .y = 14, .width = 250}, "",
                           LabelStyle{.color = kWhite, .size = 16, .html = true});
  timeTitle_ = add<GameLabel>({.x = 110, .y = 50}, "", LabelStyle{.size = 16});
  time_ = add<GameLabel>({.x = 250, .y = 50}, "",
                         LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16});
  button_ = add<GameButton>({.x = Width - 130, .y = 28, .width = 116});
  button_->on(Event::Triggered, this, &MineralStealCell::onButton);
}

void MineralStealCell::commitData() {
  // The old countdown stops before anything is checked: an incomplete item returns early below,
  // and a ticker left running would go on working for the row's earlier content.
  ticker_.stop();
  const auto row = item();
  if (!row || !row->mode || !row->StealPlayer) return;
  picture_->setUrl("mineral/" + std::to_string(row->MineralType()));
  const bool isSteal = row->identity == MineralManager::MineralIdentityThief;
  if (isSteal) {
    status_->setText(Lang::Mineral_Statul2());
    status_->setColor(AssetsPack::LABEL_GREEN);
  } else {
    // A row whose occupier is missing still gets its sentence, with an empty name in it.
    const auto& occupier = row->OccupationPlayer;
    // The occupier's name as the server sends it, without its server.
    const std::string name =
        occupier && occupier->PlayerInfo ? quoteMarkup(occupier->PlayerInfo->Name) : "";
    status_->setText(Common::Substitute(Lang::Mineral_SlaveName(), name));
    status_->setColor(kWhite);
  }
  timeTitle_->setText(isSteal ? Lang::Mineral_LastTheifTime() : Lang::Mineral_LastSlaveTime1());
  // The same button gives a steal up or starts an uprising; the receiver tells the two apart by
  // the row's identity, not by this label.
  button_->setLabel(isSteal ? Lang::GiveUp() : Lang::Mineral_uprising());
  // An entry that ends right now is still shown once: the ticker takes it out, not the list
  // while it is filling this row.
  time_->setText(Common::formatTime(std::max(timeLeft(*row->StealPlayer), 0)));
  ticker_.start(tickSeconds, {this, &MineralStealCell::tick});
}

void MineralStealCell::tick() {
  const auto row = item();
  if (!row || !row->StealPlayer) return ticker_.stop();
  const int left = timeLeft(*row->StealPlayer);
  if (left > 0) {
    time_->setText(Common::formatTime(left));
    return;
  }
  // The ticker stops before the removal, so one expiry removes one item and sends one ROW_GONE.
  ticker_.stop();
  // The entry has run out: the row leaves the list.
  if (const auto list = owner()) {
    const int index = list->dataProvider().indexOf(row);
    // The item may have left the provider already, for instance after a rebuild, so it is looked
    // up by itself and not by a stored index. ROW_GONE goes out after the removal, when a listener
    // that counts the rows sees the new number.
    if (index >= 0) list->dataProvider().removeItemAt(index);
    list->dispatch(ROW_GONE);
  }
}

void MineralStealCell::onButton() {
  if (const auto list = owner(); list && item()) list->dispatch(Event::Triggered, Value(item()));
}

void MineralStealCell::onPicture() {
  if (const auto list = owner(); list && item()) list->dispatch(CLICK_MINERALPAGE, Value(item()));
}

void MineralStealCell::onDispose() {
  ticker_.stop();
  CellOf<MineralStealData>::onDispose();
}

}  // namespace pelor::ui::mines
