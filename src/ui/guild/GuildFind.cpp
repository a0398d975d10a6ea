/*
 * Takes part of a guild's name, checks its length and characters, and asks the server for matches.
 * A good reply goes to the owner's callback before the dialog is removed; a refusal shows its
 * text, if it has one, and leaves the dialog as it was.
 */
#include "ui/guild/GuildFind.h"

#include "engine/base/Utf8.h"
#include "engine/controls/input/TextInput.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildTexts.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {

GuildFind::GuildFind(Callback<void(const RecordList<GuildDD>&)> onFound)
    : DialogFrame(Width, Height, Lang::Find_Guild()), onFound_(std::move(onFound)) {}

GuildFind::~GuildFind() = default;

void GuildFind::onCreate() {
  DialogFrame::onCreate();
  input_ = add<TextInput>({.x = 40, .y = 56, .width = Width - 80, .height = 38});
  input_->setMaxChars(fieldLength);
  const auto button =
      add<GameButton>({.x = (Width - 140) / 2, .y = Height - 62, .width = 140}, Lang::Find_Guild());
  button->on(Event::Triggered, this, &GuildFind::find);
}

void GuildFind::find() {
  const std::string text = input_->text();
  const std::size_t length = utf8::utf16Length(text);
  // The field accepts 12 units but a search only 6, so one of 7 can be typed and is answered with
  // a message instead of being cut short. An empty field gets the same message.
  if (length < 1 || length > longestSearch) {
    Global::windowMgr()->showMsg(Lang::Input_Chars_Nums());
    return;
  }
  if (Common::checkName(text)) {
    Global::windowMgr()->showMsg(Lang::ContainsIllegalCharacters());
    return;
  }
  Global::rpc()->FindGuild(text).callback(
      this, [this](int result, const RecordList<GuildDD>& guilds) {
        if (result != 0) {
          if (const std::string message = refusalText("FindGuild", result); !message.empty())
            Global::windowMgr()->showMsg(message);
          return;
        }
        // A result that arrives after the dialog has been disposed is discarded, so the owner's
        // list does not change for a search the player has left.
        if (isDisposed()) return;
        onFound_(guilds);
        Global::windowMgr()->removePopUp(this, true);
      });
}

}  // namespace pelor::ui::guild
