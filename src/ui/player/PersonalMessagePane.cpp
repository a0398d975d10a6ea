/*
 * Builds the player's card from top to bottom in onCreate, each section placed by the vertical
 * offset it is given, and then answers its buttons. Player data is read once while building; later
 * changes come in by two ways only, the social session through a listener on the SDK adapter and
 * the result of a gift code through the RPC callback. The listener is registered only when the
 * social button is made, and onDispose clears it on the same condition. Store review gives a
 * shorter card without the gift code's row, so height and content both depend on that setting.
 */
#include "ui/player/PersonalMessagePane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/storage/provider/Settings.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/runtime/Application.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/GiftCodes.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/player/CompteCode.h"
#include "ui/player/GameCheck.h"
#include "ui/player/HelpPane.h"
#include "ui/player/PageLinks.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::ui::player {
namespace {

constexpr double fullHeight = 440;
/// Without the gift code's row and its note.
constexpr double reviewHeight = 372;
// The session's values as plain ints, the form in which socialStatus_ is kept and compared.
constexpr int socialLoggedOut = static_cast<int>(SocialSession::None);
constexpr int socialLoggedIn = static_cast<int>(SocialSession::Open);
/// Room for the icon and the longer of its two labels.
constexpr double socialLoginWidth = 132;
constexpr double socialIconSide = 38;

void toast(const std::string& text) {
  Global::windowMgr()->showMsg(text, AssetsPack::LABEL_RED);
}

// Gives the experience held against what the level needs, such as "120 / 500". At the top level,
// or for a level that the sheet has no row for, there is no next step to measure, and the line
// reads "0 / 0".
std::string experienceLine(const Player& player) {
  const auto level = SheetRoleLevelData::findByPK(player.Level);
  if (!level || player.Level >= Player::PlayerMaxLevel) return "0 / 0";
  return fmt::format("{} / {}", player.Exp.value(), level->NeedExp);
}

}  // namespace

// The height is settled here, while onCreate asks inReview again before it adds the gift code's
// row. The two answers must agree: the row starts at 366, and its field would run past the bottom
// of a card 372 high.
PersonalMessagePane::PersonalMessagePane()
    : SpritePane(paneWidth, Settings::inReview() ? reviewHeight : fullHeight) {}

void PersonalMessagePane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = paneWidth, .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addHeading();
  addSwitches(150);
  addButtons(314);
  if (!Settings::inReview()) addGiftCode(366);

  add<GameLabel>({.y = 12, .width = paneWidth, .touchable = false}, Lang::Crop_Info(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 20,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  const auto closeButton = add<GameImageButton>({.x = paneWidth - 52, .y = -8});
  closeButton->packImage("ui/ui", "close");
  closeButton->on(Event::Triggered, this, &PersonalMessagePane::close);
}

void PersonalMessagePane::addHeading() {
  const auto player = Global::dataMgr()->player();
  const auto head = add<PlayerIcon>({.x = 24, .y = 46});
  // The icon's level is capped at PlayerMaxLevel, whereas the sheet lookup below uses the level as
  // it is. A level without a row leaves "-" for the hero level cap.
  head->setPlayerInfo(player->Sex, std::min(player->Level.value(), Player::PlayerMaxLevel));
  head->setTouchable(false);
  add<GameLabel>(
      {.x = 118, .y = 44, .touchable = false}, player->playerName(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18, .filter = FilterType::Outline});

  const auto level = SheetRoleLevelData::findByPK(player->Level);
  const std::pair<std::string, std::string> lines[] = {
      {Lang::Max_Power(), std::to_string(Global::roleMgr()->getMaxCombatScore())},
      {Lang::Crop_Experience(), experienceLine(*player)},
      {Lang::Hero_Level_Max_Value(), level ? std::to_string(level->PartnerLevel) : "-"},
  };
  // The three lines land at 70, 94 and 118, which keeps them above the switches' box at 150. A
  // fourth at 142 would run into it.
  double y = 70;
  for (const auto& [title, value] : lines) {
    add<TitleLabel>({.x = 118, .y = y, .touchable = false}, title, value);
    y += 24;
  }

  const auto designations =
      add<GameButton>({.x = paneWidth - 140, .y = 52, .width = 110}, Lang::Designation());
  designations->on(Event::Triggered, this, [this] {
    // A window that the table does not list gets a notice, and the card stays open.
    if (!WindowTable::find(WindowIds::WINDOW_DESIGNATION_LAYER)) {
      return Global::windowMgr()->showMsg(Lang::ActionNotOpen());
    }
    // The card goes before the window opens, so nothing after this line may use its members.
    close();
    Global::windowMgr()->open(WindowIds::WINDOW_DESIGNATION_LAYER);
  });
}

// Everything here hangs from `top`. With 150 the box spans 150 to 204, the dividing line is at
// 210, the reminders' heading at 220 and their switches at 242 and 274, which leaves the row of
// buttons its place at 314.
void PersonalMessagePane::addSwitches(double top) {
  addChild({.x = 18, .y = top, .width = paneWidth - 36, .height = 54},
           Res::getScale9Image("ui/ui", "box_border_1"));
  add<GameCheck>({.x = 30, .y = top + 10}, GameCheck::showPlayers);
  add<GameCheck>({.x = 240, .y = top + 10}, GameCheck::sound);
  // Centres a picture taken to be 240 wide: (470 - 240) / 2 puts it at 115.
  addChild({.x = (paneWidth - 240) / 2, .y = top + 60, .touchable = false},
           Res::getImage("images/set_line"));
  add<GameLabel>({.x = 30, .y = top + 70, .touchable = false}, Lang::Push_Message(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  add<GameCheck>({.x = 30, .y = top + 92}, GameCheck::fullPower);
  add<GameCheck>({.x = 240, .y = top + 92}, GameCheck::mealPower);
  add<GameCheck>({.x = 30, .y = top + 124}, GameCheck::spellPoints);
  const auto socialPage =
      add<GameButton>({.x = 262, .y = top + 120, .width = 150}, Lang::FaceBookButton());
  socialPage->on(Event::Triggered, this, [] { PageLinks::openSocialPage(); });
}

void PersonalMessagePane::addButtons(double top) {
  // The row fills the card's width up to the social login. Help and Forum take the room their
  // short captions leave, so that the recovery's reads at the size of the others.
  const auto help = add<GameButton>({.x = 18, .y = top, .width = 60}, Lang::Assistance());
  help->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<HelpPane>()); });
  const auto forum = add<GameButton>({.x = 84, .y = top, .width = 68}, "Forum");
  forum->on(Event::Triggered, this, [] { PageLinks::openForum(); });
  const auto recovery = add<GameButton>({.x = 158, .y = top, .width = 156}, Lang::Compte_Label());
  // Should a language's caption still be too long, it takes a smaller font within the button.
  recovery->setSmallestLabelSize(12);
  recovery->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<CompteCode>()); });

  const std::string& system = Application::current().device().operatingSystem;
  // A search within the name, so a longer string that contains "Linux" or "Windows" counts too. On
  // other systems socialLogin_ stays null and no listener is set.
  if (system.find("Linux") != system.npos || system.find("Windows") != system.npos) {
    addSocialLogin(320, top);
  }
}

void PersonalMessagePane::addSocialLogin(double x, double y) {
  const auto icon = Res::getImage("images/fbbtn");
  // Without the picture there is no button either, and the listener below is not registered.
  if (!icon) return;
  // A size, not a scale: the picture may still be loading, and takes the size on when it comes.
  icon->setWidth(socialIconSide);
  icon->setHeight(socialIconSide);
  socialLogin_ = add<GameButton>({.x = x, .y = y, .width = socialLoginWidth}, Lang::Connecter());
  socialLogin_->setDefaultIcon(icon);
  // Acts on the last status that the listener reported, not on the button's label. While that is
  // 0, before the first report, or -1, a tap does nothing.
  socialLogin_->on(Event::Triggered, this, [this] {
    if (socialStatus_ == socialLoggedOut) Global::sdkAdapter()->LoginFB();
    if (socialStatus_ == socialLoggedIn) Global::sdkAdapter()->LogoutFB();
  });
  // Registered after socialLogin_ is set, because onSocialStatus ignores reports that come while
  // there is no button.
  Global::sdkAdapter()->setFbStatusListener({this, &PersonalMessagePane::onSocialStatus});
}

// Brings the button in line with the session. The status is stored before the early return, so
// socialStatus() tells of an unavailable network as well. Each report sets the enabled state anew,
// so a later one with a session to offer wakes a greyed button.
void PersonalMessagePane::onSocialStatus(SocialSession session) {
  if (!socialLogin_) return;
  socialStatus_ = static_cast<int>(session);
  // Where there is no social network, the button stays, greyed, and a tap does nothing.
  socialLogin_->setEnabled(session != SocialSession::Unavailable);
  if (session == SocialSession::Unavailable) return;
  const bool hasSession = session == SocialSession::Open;
  socialLogin_->setLabel(hasSession ? Lang::Deconnecter() : Lang::Connecter());
  socialLogin_->setDefaultColor(hasSession ? AssetsPack::DISABLE_COLOR : AssetsPack::LABEL_YELLOW);
  // The skin is fetched for the button's present size, so it has to follow any change to the
  // width.
  socialLogin_->setDefaultSkin(
      AssetsPack::getScale9(hasSession ? "button_disable-skin" : "button-up-skin", socialLoginWidth,
                            socialLogin_->height()));
}

// With `top` at 366 the field spans 366 to 404 and the note starts at 412, within the full card's
// 440.
void PersonalMessagePane::addGiftCode(double top) {
  add<GameLabel>({.x = 24, .y = top + 9, .touchable = false}, Lang::Write_Invite_Code1(),
                 LabelStyle{.size = 16});
  giftCode_ = add<TextInput>({.x = 140, .y = top, .width = 200, .height = 38});
  const auto ok =
      add<GameButton>({.x = 350, .y = top - 2, .width = 90}, Lang::OK(), GameButton::GLODSKIN);
  ok->on(Event::Triggered, this, &PersonalMessagePane::submitCode);
  add<GameLabel>({.x = 24, .y = top + 46, .width = paneWidth - 48, .touchable = false},
                 Lang::System_Refresh_Time(),
                 LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 14, .wrap = true});
}

// Takes the field's text as typed, without trimming, and stops at an empty one with a message. The
// comparison with the operator's code has to come before the RPC: a match returns early, and so
// never reaches the call that would send it.
void PersonalMessagePane::submitCode() {
  const std::string code = giftCode_->text();
  if (code.empty()) return toast(Lang::Input_Empty());
  // The code is a secret of the operator's: it is compared, and never traced or sent.
  if (isGmCode(code, "PLAYER_CARD_GM_CODE")) {
    close();
    Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
    return;
  }
  // The reply may carry no reward list at all. It is then treated as an empty one, so onCodeResult
  // need not tell the two apart.
  Global::rpc()->ActivitySubmitCard(code).callback(
      this,
      [this](int result, const std::string&, const std::optional<RecordList<ResourceDB>>& rewards) {
        onCodeResult(result, rewards.value_or(RecordList<ResourceDB>{}));
      });
}

// A negative result is a refusal, shown in red if giftCodeRefusal has a text for it and otherwise
// passed over in silence. Zero or more is a success, and the reward pane opens only if there is
// something to show in it.
void PersonalMessagePane::onCodeResult(int result, const RecordList<ResourceDB>& rewards) {
  if (result < 0) {
    if (const std::string text = giftCodeRefusal(result); !text.empty()) toast(text);
    return;
  }
  if (!rewards.empty()) GetRewardPane::show(Lang::Gift_Gain(), rewards);
}

void PersonalMessagePane::close() {
  Global::windowMgr()->removePopUp(this, true);
}

void PersonalMessagePane::onDispose() {
  // Must come before socialLogin_ is reset, as the button is the sign that this card set the
  // listener. A card without the button leaves the adapter's listener alone.
  if (socialLogin_) {
    if (const auto sdk = Global::sdkAdapter()) sdk->clearFbStatusListener();
  }
  giftCode_ = nullptr;
  socialLogin_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::player
