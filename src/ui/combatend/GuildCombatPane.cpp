/*
 * Runs a chain of callbacks: creation asks for the clip's pack, its arrival plays the closing
 * clip, the clip's end puts up the settlement, and closing that sends `Close`. Clip and settlement
 * are centred on the design area, whose size the pane takes as its own.
 */
#include "ui/combatend/GuildCombatPane.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/rewards/GuildSettlementPane.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::ui::combatend {
namespace {

constexpr double clipWidth = 800;

}  // namespace

GuildCombatPane::~GuildCombatPane() = default;

double GuildCombatPane::width() const {
  return designArea().width;
}
double GuildCombatPane::height() const {
  return designArea().height;
}

void GuildCombatPane::onCreate() {
  Sprite::onCreate();
  // The gate closes, and then the settlement offers its close button.
  WayOut::keep(*this, KeptBy::Reveal);
  load_.pack("ui/guild_open", {this, &GuildCombatPane::onPackLoaded});
}

void GuildCombatPane::onPackLoaded(const Ref<AnimationPack>& pack) {
  // The clip is placed by its middle, so half its width is added back: on a width of 960 that is
  // 80 + 400 = 480.
  clip_ = addChild({.x = (width() - clipWidth) / 2 + clipWidth / 2, .y = height() / 2},
                   pack->createAnimation("close"));
  clip_->setCompleteCB({this, &GuildCombatPane::showSettlement});
  juggler().add(clip_);
}

void GuildCombatPane::showSettlement() {
  settlement_ = make<GuildSettlementPane>(dungeonId_);
  addChild({.x = (width() - GuildSettlementPane::Width) / 2,
            .y = (height() - GuildSettlementPane::Height) / 2},
           settlement_);
  settlement_->on(Event::Close, this, &GuildCombatPane::onSettlementClosed);
}

void GuildCombatPane::onSettlementClosed() {
  disposeAndReset(settlement_);
  dispatch(Event::Close);
}

void GuildCombatPane::onDispose() {
  load_.cancel();
  // The juggler has to let go of the clip while `clip_` still refers to it. `clip_` is null if the
  // pack never came.
  if (clip_) juggler().remove(clip_);
  disposeAndReset(clip_);
  disposeAndReset(settlement_);
  Sprite::onDispose();
}

}  // namespace pelor::ui::combatend
