#pragma once

#include <string>

#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameButton;
enum class SocialSession : int;
class ResourceDB;
class TextInput;
}  // namespace pelor

namespace pelor::ui::player {

/// The signed-in player's card, which the hall's head icon opens: name, level, best power,
/// experience and hero level cap; the switches of the personal settings; help, the forum and the
/// social page, the recovery of an account by code, the social login where the system has one,
/// and a field for gift codes (absent in store review).
///
/// Its values are read when it is made and not refreshed while it is open.
class PersonalMessagePane : public SpritePane {
 public:
  static constexpr double paneWidth = 470;

  PersonalMessagePane();

  const Ref<TextInput>& giftCode() const { return giftCode_; }
  /// Empty where the system has no social login, or before its picture has loaded.
  const Ref<GameButton>& socialLogin() const { return socialLogin_; }
  int socialStatus() const { return socialStatus_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void addHeading();
  void addSwitches(double top);
  void addButtons(double top);
  void addGiftCode(double top);
  void addSocialLogin(double x, double y);
  void onSocialStatus(SocialSession session);
  void submitCode();
  void onCodeResult(int result, const RecordList<ResourceDB>& rewards);
  void close();

  Ref<TextInput> giftCode_;
  Ref<GameButton> socialLogin_;
  /// 0 until the platform has told; then 1 logged out, 2 logged in, -1 none to be had.
  int socialStatus_ = 0;
};

}  // namespace pelor::ui::player
