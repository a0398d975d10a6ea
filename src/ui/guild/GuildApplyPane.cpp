/*
 * Fetches the applications, fills a list with them and carries each row's answer to the server. A
 * row dispatches `Answered` on the list; `onAnswer` marks the record busy, redraws its row and
 * sends the request. The reply first clears the mark, then either drops the row or redraws it with
 * its buttons enabled. Rows are found again by record at that moment, since other replies may have
 * moved them.
 */
#include "ui/guild/GuildApplyPane.h"

#include "engine/base/Markup.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildApplyCell.h"
#include "ui/guild/GuildTexts.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

// The refusal after which the row is dropped, as no further answer to it can succeed.
constexpr int gone = 1;

}  // namespace

GuildApplyPane::GuildApplyPane() : DialogFrame(Width, Height, Lang::Guild_Apply()) {}

GuildApplyPane::~GuildApplyPane() = default;

void GuildApplyPane::onCreate() {
  DialogFrame::onCreate();
  Global::rpc()->RequestGuildApplyList().callback(this, &GuildApplyPane::onList);
}

void GuildApplyPane::onList(int /*result*/, const RecordList<GuildApplyDB>& applications) {
  // A list that comes after the pane has closed has nowhere to show.
  if (isDisposed()) return;
  RecordList<GuildApplyDB> shown = applications;
  // Done before the empty test, so a list of nothing but nulls shows the empty text, and no row
  // has to draw a null record.
  std::erase(shown, nullptr);
  if (shown.empty()) {
    empty_ = add<GameLabel>(
        {.x = 30, .y = Height / 2 - 20, .width = Width - 60}, Lang::Guild_Apply_Empty(),
        LabelStyle{.color = kWhite, .size = 16, .align = TextAlign::Center, .wrap = true});
    return;
  }
  list_ = add<GameList>({.x = (Width - GuildApplyCell::Width) / 2,
                         .y = 46,
                         .width = GuildApplyCell::Width,
                         .height = Height - 66});
  list_->setLayout(VerticalLayout{.gap = 0});
  list_->setSelectable(false);
  // Set before the rows, which look the pane up through it when they draw. It is weak because the
  // pane holds the list; a strong reference back would keep both alive.
  list_->setArg(Weak<GuildApplyPane>(this));
  list_->setRows<GuildApplyCell>(shown);
  list_->on(Answered, this, &GuildApplyPane::onAnswer);
}

bool GuildApplyPane::isBusy(const Ref<GuildApplyDB>& application) const {
  // Keyed by the record's address, not its `Id`, so callers must pass the same object that the
  // list holds.
  return busy_.contains(application.get());
}

void GuildApplyPane::onAnswer(Event& event) {
  const auto [application, answer] = event.data().as<Answer>();
  if (!application || isBusy(application)) return;
  // Marked before the redraw, because the row reads `isBusy` to grey its buttons.
  busy_.insert(application.get());
  redraw(application);
  // The name is the player's own text and goes into a message that may be read as markup, so it is
  // quoted.
  const std::string name = quoteMarkup(application->playerName());
  // The captured reference keeps the record alive until the reply, so its address in `busy_`
  // cannot pass to another record meanwhile.
  const auto ended = [this, application] { busy_.erase(application.get()); };
  Global::rpc()
      ->ProcJoinGuildApply(application->Id, answer)
      .exception(this,
                 [this, application, ended] {
                   // A request that fails altogether frees the row too, so the player can answer
                   // again.
                   ended();
                   redraw(application);
                 })
      .callback(this, [this, application, answer, name, ended](int result) {
        ended();
        if (result == 0) {
          Global::windowMgr()->showMsg(
              Common::Substitute(answer == 1 ? Lang::Pass_Apply() : Lang::Not_Pass_Apply(), name),
              0x00FF00);
          drop(application);
          Global::dataMgr()->dispatch(GameEvent::GuildPlayerUpdate);
          return;
        }
        if (result == gone) {
          Global::windowMgr()->showMsg(Lang::Apply_Failure());
          drop(application);
          return;
        }
        if (const std::string text = refusalText("ProcJoinGuildApply", result); !text.empty())
          Global::windowMgr()->showMsg(text);
        redraw(application);
      });
}

void GuildApplyPane::drop(const Ref<GuildApplyDB>& application) {
  if (!list_ || list_->isDisposed()) return;
  auto& items = list_->dataProvider();
  // Looked up now, not remembered from the press: if the first of three rows has gone since, the
  // third is at 1 instead of 2. A record no longer in the list gives a negative place and removes
  // nothing.
  const int place = items.indexOf(application);
  if (place >= 0) items.removeItemAt(place);
  list_->updateAllItems();
}

void GuildApplyPane::redraw(const Ref<GuildApplyDB>& application) {
  if (!list_ || list_->isDisposed()) return;
  const int place = list_->dataProvider().indexOf(application);
  if (place >= 0) list_->updateItemAt(place);
}

}  // namespace pelor::ui::guild
