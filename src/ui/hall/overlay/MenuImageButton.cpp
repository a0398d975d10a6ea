/*
 * Gives a menu button its window id as data and, for the guild window alone, keeps an animated
 * hint in step with the guild's dungeon and race.
 */
#include "ui/hall/overlay/MenuImageButton.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/Player.h"

namespace pelor::ui::hall {

void MenuImageButton::onCreate() {
  GameImageButton::onCreate();
  data = windId_;
  if (windId_ != WindowIds::WINDOW_GUILD_LAYER) return;
  Global::dataMgr()->on(GameEvent::UPDATEGUILDDUNGEONSTATE, this,
                        &MenuImageButton::updateGuildHint);
  if (const auto race = Global::zmgMgr()) {
    race->on(GameEvent::UPDATE_ZMGACTIVIYINFO, this, &MenuImageButton::updateGuildHint);
  }
  // The two events only report later changes, so the state at creation is read here once.
  updateGuildHint();
}

void MenuImageButton::addTalent() {
  if (talent_) return;
  talent_ = addChild({.x = 40, .y = -2, .touchable = false}, Res::getImage("hall/talent"));
}

void MenuImageButton::removeTalent() {
  disposeAndReset(talent_);
}

void MenuImageButton::updateGuildHint() {
  const auto data = Global::dataMgr();
  const auto race = Global::zmgMgr();
  // A player without a guild gets no hint whatever is open. The race manager may be null, and then
  // the dungeon state alone decides.
  const bool shows = !data->player()->GuildId.isEmpty() &&
                     (data->guildDungeonState() == 1 || (race && race->zmgActivitonIsOpen()));
  // A disposed clip leaves its juggler.
  if (!shows) return disposeAndReset(hint_);
  // Both events can arrive while the hint already shows; without this check a second clip would be
  // laid over the first.
  if (hint_) return;
  hint_ = addChild({.x = 40, .y = 40, .touchable = false}, Res::getMovieClip("ui/ghts", "ghts"));
  juggler().add(hint_);
}

void MenuImageButton::onDispose() {
  hint_ = nullptr;
  talent_ = nullptr;
  GameImageButton::onDispose();
}

}  // namespace pelor::ui::hall
