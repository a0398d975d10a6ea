/*
 * Shows the current notice in a multiline field and hands the edited text to the owner's callback.
 * The length limit is applied twice, loosely by the field while typing and strictly by `save`,
 * which keeps the dialog open when the text is too long.
 */
#include "ui/guild/EditorGuildMsg.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/controls/input/TextInput.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {

EditorGuildMsg::EditorGuildMsg(std::string text, Callback<void(const std::string&)> onSave)
    : DialogFrame(Width, Height, Lang::Update_Notice()),
      text_(std::move(text)),
      onSave_(std::move(onSave)) {}

EditorGuildMsg::~EditorGuildMsg() = default;

void EditorGuildMsg::onCreate() {
  DialogFrame::onCreate();
  add<GameLabel>({.x = 30, .y = 46, .width = Width - 60},
                 Common::Substitute(Lang::Notice_Length(), longestNotice), LabelStyle{.size = 14});
  input_ = add<TextInput>({.x = 30, .y = 72, .width = Width - 60, .height = 110});
  input_->setMultiline(true);
  // A notice set elsewhere may be longer; saving refuses it until it is shortened.
  input_->setText(text_);
  // The field's limit is never below the text it starts with: a notice of 70 units gets a limit of
  // 70, one of 20 gets 50.
  input_->setMaxChars(std::max(longestNotice, utf8::utf16Length(text_)));
  const auto save =
      add<GameButton>({.x = (Width - 140) / 2, .y = Height - 62, .width = 140}, Lang::Save());
  save->on(Event::Triggered, this, &EditorGuildMsg::save);
}

void EditorGuildMsg::save() {
  std::string text = input_->text();
  // Counted in UTF-16 units, as for the field's limit above, so a character outside the basic
  // plane, such as most emoji, counts as two.
  if (utf8::utf16Length(text) > longestNotice) {
    Global::windowMgr()->showMsg(Common::Substitute(Lang::Notice_Length1(), longestNotice));
    return;
  }
  std::erase(text, '\r');
  if (onSave_) onSave_(text);
  // The callback runs first and may itself have closed the dialog.
  if (!isDisposed()) Global::windowMgr()->removePopUp(this, true);
}

}  // namespace pelor::ui::guild
