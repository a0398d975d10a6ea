/*
 * Shows one storehouse entry and lets the player ask for it. The children are built once in
 * initialize, and commitData then only changes their contents and visibility, so the same cell can
 * take another entry. Whether the stamp or the button shows is worked out from the player's own
 * request list and the storehouse's remaining requests. A tap is passed on to the owning list and
 * changes nothing here.
 */
#include "ui/guild/combat/IconCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/guild/combat/GuildBagPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {

IconCell::IconCell() = default;

IconCell::~IconCell() = default;

void IconCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  icon_ = add<TriggeredIcon>({.x = 12, .y = 8});
  icon_->setScaleOff(0.75);
  icon_->itemIcon()->hideCount();
  icon_->callBackFun = {this, [](const Ref<IiconBaseData>& shown) {
                          if (shown) Global::windowMgr()->toopTip(make<MonsterTooltip>(shown));
                        }};
  name_ = add<GameLabel>({.x = 100, .y = 10, .touchable = false}, "", LabelStyle{.size = 18});
  remain_ = add<TitleLabel>({.x = 100, .y = 34, .touchable = false}, Lang::RemainItem());
  // The label needs html because commitData puts a colour markup around the number of requesters.
  requesters_ = add<GameLabel>({.x = 100, .y = 56, .touchable = false}, "",
                               LabelStyle{.size = 14, .html = true});
  // Stamp and button share the right side of the row and overlap, so commitData must never show
  // both.
  stamp_ = addChild({.x = Width - 110, .y = 10, .touchable = false}, Res::getImage("guild/need"));
  need_ = add<GameButton>({.x = Width - 120, .y = 20}, Lang::Need());
  need_->on(Event::Triggered, this, &IconCell::onNeed);
}

bool IconCell::showsStamp() const {
  return stamp_->visible();
}

void IconCell::commitData() {
  const auto entry = item();
  icon_->setData(entry);
  name_->setText(entry->name());
  name_->setColor(Common::ItemColor(entry->quality()));
  remain_->setValue(Common::Substitute(Lang::Piece(), entry->Num));
  requesters_->setText(Common::Substitute(
      Lang::HowManyPersonNeed(),
      Common::setColorToString(std::to_string(entry->RequirementPlayer.size()), kWhite)));
  const auto& asked = Global::dataMgr()->player()->RequirementItems;
  // The stamp depends on the entry's Id in the player's own list, not on the entry's
  // RequirementPlayer, which only supplies the count.
  const bool mine = std::ranges::find(asked, entry->Id) != asked.end();
  stamp_->setVisible(mine);
  // With requests left, an entry not yet asked for shows the button; with 0 left it shows neither
  // button nor stamp. An entry already asked for keeps its stamp in both cases.
  need_->setVisible(!mine && GuildBagPane::remainingRequests() > 0);
}

void IconCell::onNeed() {
  // The owner and the item are read at the time of the tap, so the event carries the entry that
  // the cell holds now. Without either, the tap does nothing.
  if (const auto list = owner(); list && item()) list->dispatch(NeedEvent, item());
}

}  // namespace pelor::ui::guild
