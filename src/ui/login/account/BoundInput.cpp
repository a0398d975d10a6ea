/*
 * Builds one captioned input and judges its text by length and, for an address, by an @ sign. A
 * refusal is shown at once, so callers need only the result of check().
 */
#include "ui/login/account/BoundInput.h"

#include "engine/base/Utf8.h"
#include "engine/controls/input/TextInput.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::login {
namespace {

constexpr std::size_t shortest = 6;
constexpr std::size_t longestMail = 100;
constexpr std::size_t longestPassword = 12;
constexpr Rgb typedColor = 0x140000;

}  // namespace

BoundInput::BoundInput(std::string title, Kind kind) : title_(std::move(title)), kind_(kind) {}

BoundInput::~BoundInput() = default;

void BoundInput::onCreate() {
  Sprite::onCreate();
  add<GameLabel>({.y = 9, .width = 124}, title_, LabelStyle{.size = 16, .align = TextAlign::Right});
  input_ = add<TextInput>({.x = 130, .width = 250});
  // Both kinds take up to 100 characters, so a password of 13 can be typed and is then refused by
  // check() instead of being cut unseen.
  input_->setMaxChars(longestMail);
  input_->setDisplayAsPassword(kind_ == Kind::Password);
  input_->setPlaceholder(kind_ == Kind::Mail ? Lang::Account_Bound6() : Lang::Account_Bound8());
  input_->on(Event::Change, this, &BoundInput::darken);
}

void BoundInput::darken() {
  TextFormat format = input_->textFormat();
  format.color = typedColor;
  input_->setTextFormat(format);
}

std::string BoundInput::InputText() const {
  return input_->text();
}

bool BoundInput::check() const {
  const std::string text = InputText();
  const std::size_t length = utf8::utf16Length(text);
  const bool isMail = kind_ == Kind::Mail;
  // The length counts UTF-16 units, and six is the least for both kinds: an address of five is
  // refused even with its @ sign. A password may have 6 to 12.
  if (length >= shortest &&
      (isMail ? length <= longestMail && text.find('@') != text.npos : length <= longestPassword))
    return true;
  Global::windowMgr()->showMsg(isMail ? Lang::Account_Bound12() : Lang::Account_Bound13(),
                               AssetsPack::LABEL_RED);
  return false;
}

}  // namespace pelor::ui::login
