#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class Json;
class TextInput;
}  // namespace pelor

namespace pelor::ui::player {

/// Recovers an account with the code that support gave out: the passport names the account, and
/// the device keeps it as its visitor account. A reply for another game, or one without an
/// account, changes nothing.
class CompteCode : public SpritePane {
 public:
  static constexpr std::size_t longestCode = 100;

  CompteCode() : SpritePane(420, 260) {}

  const Ref<TextInput>& code() const { return code_; }

  /// The account that the passport's reply names for this game, if it names one.
  static std::optional<std::string> accountOf(std::string_view reply);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void send();
  void onReply(const Json& values);

  Ref<TextInput> code_;
};

}  // namespace pelor::ui::player
