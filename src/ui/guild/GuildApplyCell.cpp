/*
 * Draws one application row and reports its two buttons as an `Answered` event on the owning list.
 * The row sends nothing to the server and keeps no busy state: it asks the pane for that on each
 * commit, so the pane must redraw the row whenever the state changes.
 */
#include "ui/guild/GuildApplyCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "ui/guild/GuildApplyPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::guild {

void GuildApplyCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height - 4, .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  head_ = add<PlayerIcon>({.x = 6, .y = 8, .scale = 0.7}, 0.7);
  name_ =
      add<GameLabel>({.x = 72, .y = 20, .width = 130}, "", LabelStyle{.color = kWhite, .size = 16});
  pass_ = add<GameButton>({.x = 200, .y = 12, .width = 80}, Lang::Pass());
  refuse_ = add<GameButton>({.x = 284, .y = 12, .width = 80}, Lang::Not_Pass());
  // Bound once for the life of the row, while `answer` reads `item()` at the press, so a reused
  // row answers for the application it shows then.
  pass_->on(Event::Triggered, this, [this] { answer(1); });
  refuse_->on(Event::Triggered, this, [this] { answer(0); });
}

void GuildApplyCell::commitData() {
  const auto application = item();
  head_->setPlayerInfo(application->Sex, application->Level);
  name_->setText(application->playerName());
  const auto list = owner();
  // The list carries only a weak reference to the pane. With no list or no living pane this is
  // null, and the row counts as not busy.
  const auto pane = list ? list->arg().valueOr(Weak<GuildApplyPane>()).lock() : nullptr;
  const bool busy = pane && pane->isBusy(application);
  pass_->setEnabled(!busy);
  refuse_->setEnabled(!busy);
}

void GuildApplyCell::answer(int answer) {
  if (const auto list = owner())
    list->dispatch(GuildApplyPane::Answered, GuildApplyPane::Answer{item(), answer});
}

}  // namespace pelor::ui::guild
