/*
 * Adds a mark to the base tile when the member chosen in the list's argument is among the entry's
 * requesters. The mark is made on demand and disposed when it no longer applies, so mark_ is
 * non-null exactly while it shows.
 */
#include "ui/guild/combat/GuildItemNeedCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/records/GuildBankItemDB.h"
#include "ui/toolkit/icons/IconBase.h"

namespace pelor::ui::guild {

GuildItemNeedCell::GuildItemNeedCell() = default;

GuildItemNeedCell::~GuildItemNeedCell() = default;

void GuildItemNeedCell::commitData() {
  ItemCell::commitData();
  const auto member = listArg().member;
  const auto entry = refCast<GuildBankItemDB>(item().get());
  const bool needed =
      member && entry &&
      std::ranges::find(entry->RequirementPlayer, *member) != entry->RequirementPlayer.end();
  if (!needed) {
    if (mark_) mark_->dispose();
    mark_ = nullptr;
    return;
  }
  // A cell given new data may already carry the mark; keeping it avoids a second image on top of
  // the first.
  if (mark_) return;
  mark_ = Res::getImage("guild/icon_need");
  mark_->setTouchable(false);
  addChild(mark_);
  mark_->setPosition(2, icon()->height() - 18);
}

}  // namespace pelor::ui::guild
