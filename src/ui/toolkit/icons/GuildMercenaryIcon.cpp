/*
 * Builds a card's background and labels in onCreate, then fills them from a mercenary's record.
 * setGuild writes to those labels, so it must not come before onCreate.
 */
#include "ui/toolkit/icons/GuildMercenaryIcon.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/records/GuildMercenaryDB.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor {

GuildMercenaryIcon::GuildMercenaryIcon() : SpritePane(102, 136) {}

GuildMercenaryIcon::~GuildMercenaryIcon() = default;

void GuildMercenaryIcon::onCreate() {
  SpritePane::onCreate();
  addChild(Res::getImage("images/guildmercenary_bg"));
  owner_ = add<GameLabel>({.y = 5, .width = width()}, "", LabelStyle{.align = TextAlign::Center});
  price_ =
      add<ResIconLabel>({.y = 110, .width = width()}, ResourceAmount{Enums::eResourceType_Money});
}

void GuildMercenaryIcon::setGuild(const Ref<GuildMercenaryDB>& mercenary) {
  // The new record is stored and compared in one step; setting the one already held leaves the
  // labels alone.
  if (std::exchange(guild_, mercenary) == mercenary) return;
  owner_->setText(mercenary->player_name());
  price_->setCount(mercenary->invaiteMoney.value());
}

void GuildMercenaryIcon::setRecruited(bool isRecruited) {
  if (!isRecruited) return disposeAndReset(veil_);
  // The veil goes on top of the children present now, and a second call keeps it where it is, so
  // what is added later lies above it.
  if (!veil_) veil_ = addChild({}, Res::getImage("images/unguildmercenary_bg"));
}

}  // namespace pelor
