/*
 * Opens the player card through the window manager, taps its controls and checks the texts on
 * screen, the requests the server receives and the addresses the application is asked to open. The
 * fixture installs the card's factory and settings in process-wide state, which its destructor
 * resets so that the next test starts clear. A test enters with a record first and opens the card
 * next, since the helpers look inside the card currently on the pop-up layer.
 */
#include <gmock/gmock.h>

#include "assets/storage/provider/Settings.h"
#include "engine/controls/Label.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/text/TextField.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/services/Analyze.h"
#include "game/services/ServiceSettings.h"
#include "tests/support/ui/TestUi.h"
#include "ui/player/CompteCode.h"
#include "ui/player/GameCheck.h"
#include "ui/player/PersonalMessagePane.h"
#include "ui/scene/director/IHallScene.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SwichtButton.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/style/SoundManager.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts its constructions, which is how a test learns that the window was opened. The count is
// static and outlives a test, so the fixture's constructor sets it back to zero.
class GmWindow : public GameWindows {
 public:
  static inline int opened = 0;
  GmWindow() { ++opened; }
};

class PlayerCard : public testing::Test, public TestUi {
 protected:
  PlayerCard() {
    // Set before any test calls popUpPlayerCard, which takes no card of its own from the caller.
    WindowManager::playerCardFactory = []() -> Ref<DisplayObject> {
      return make<ui::player::PersonalMessagePane>();
    };
    Settings::setInReview(false);
    WindowTable::provide<GmWindow>(WindowIds::WINDOW_DEBUG_LAYER);
    GmWindow::opened = 0;
  }
  // Everything undone here is static: a setting, hidden players or a factory left behind would
  // change the result of whichever test runs next.
  ~PlayerCard() override {
    WindowManager::playerCardFactory = nullptr;
    Settings::setInReview(wasInReview_);
    ServiceSettings::current() = {};
    IHallScene::IsHiddenUnit = false;
  }

  void enterAt(int level) {
    auto record = newPlayer();
    record->Level = level;
    enter(record);
    settle();
  }

  Ref<ui::player::PersonalMessagePane> open() {
    windows()->popUpPlayerCard();
    settle();
    return card();
  }
  // Searches the pop-up layer anew at each call, so a test that closes and reopens the card gets
  // the new one. Null means that no card is open.
  Ref<ui::player::PersonalMessagePane> card() const {
    const auto found = findAll<ui::player::PersonalMessagePane>(Global::propUpSp());
    return found.empty() ? nullptr : found.front();
  }
  // Finds a switch by its type number, -1 included. It needs an open card, and gives null when no
  // switch has that type.
  Ref<ui::player::GameCheck> check(int type) const {
    for (const auto& each : findAll<ui::player::GameCheck>(card())) {
      if (each->type() == type) return each;
    }
    return nullptr;
  }

  void removeCard() {
    windows()->removePopUp(card(), true);
    settle();
  }

  // Replaces the field's text, then presses the card's OK. The field must exist, which it does not
  // in store review.
  void submit(const std::string& code) {
    card()->giftCode()->setText(code);
    tap("OK");
  }

 private:
  // The initializer runs before the constructor's body, so this holds the flag as it was before
  // the body turned it off.
  bool wasInReview_ = Settings::inReview();
};

TEST_F(PlayerCard, ShowsTheTopLevelWithoutExperienceAndNoGiftCodeInStoreReview) {
  enterAt(Player::PlayerMaxLevel);
  open();
  EXPECT_TRUE(shows("S1.Ann"));
  EXPECT_TRUE(shows("0 / 0"));
  EXPECT_TRUE(shows("Gift code:"));
  // Each figure follows its caption's colon, the hero level cap's as the others.
  const auto lines = findAll<TitleLabel>(card());
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& line : lines) EXPECT_THAT(line->title(), testing::EndsWith(": "));
  removeCard();

  // The flag changes while the card is closed, so the second card is built under it.
  Settings::setInReview(true);
  open();
  EXPECT_FALSE(shows("Gift code:"));
  EXPECT_FALSE(shows("New codes are given out at events and on our page."));
  EXPECT_FALSE(card()->giftCode());
}

TEST_F(PlayerCard, TheSwitchesTurnTheSoundAndTheRemindersOffAndHideThePlayers) {
  enterAt(10);
  open();
  for (const int type : {4, 8, 16, 32}) EXPECT_TRUE(check(type)->isOn()) << type;
  EXPECT_TRUE(check(-1)->isOn());

  // The value sent is a mask of the switches that are off: turning off 4 sends 4, turning off 16
  // as well sends 4 + 16 = 20, and turning 4 on again leaves 16.
  tap(check(4)->swicht());
  EXPECT_EQ(server.take<request::UpdateClientFirstState>().value, 4);
  EXPECT_TRUE(SoundManager::soundEnabled());
  tap(check(16)->swicht());
  EXPECT_EQ(server.take<request::UpdateClientFirstState>().value, 20);
  tap(check(4)->swicht());
  EXPECT_EQ(server.take<request::UpdateClientFirstState>().value, 16);
  // Sound follows the bit 16: it was still enabled with 4 alone in the mask.
  EXPECT_FALSE(SoundManager::soundEnabled());

  tap(check(-1)->swicht());
  EXPECT_TRUE(IHallScene::IsHiddenUnit);
  // The -1 switch is no part of the mask. It flips a flag on the client and sends nothing; the
  // earlier requests have each been taken already.
  EXPECT_THAT(server.requests(), IsEmpty());

  // A new card reads the states afresh.
  removeCard();
  open();
  EXPECT_FALSE(check(-1)->isOn());
  EXPECT_FALSE(check(16)->isOn());
  EXPECT_TRUE(check(4)->isOn());
}

TEST_F(PlayerCard, AGiftCodeIsSentAndItsResultShownButTheGmCodeOpensTheGmWindow) {
  ServiceSettings::current() =
      ServiceSettings::from({{"PLAYER_CARD_GM_CODE", "abcdefghijklmn@opqrstuv"}});
  enterAt(10);
  open();

  // An empty field is answered on the spot, without a request.
  submit("");
  EXPECT_TRUE(shows("Type a code first."));
  EXPECT_THAT(server.requests(), IsEmpty());

  const std::pair<int, std::string> refusals[] = {{-1, "That code does not exist."},
                                                  {-6, "Your level is too low for that code."}};
  for (const auto& [result, toast] : refusals) {
    submit("SPRING");
    const auto sent = server.take<request::ActivitySubmitCard>();
    EXPECT_EQ(sent.card, "SPRING");
    sent.reply(result, "", std::nullopt);
    settle();
    EXPECT_TRUE(shows(toast)) << result;
    // A refused code stays in the field, so the player can correct it.
    EXPECT_EQ(card()->giftCode()->text(), "SPRING");
  }

  auto silver = make<ResourceDB>();
  silver->setValue(1, 500);
  submit("SPRING");
  server.take<request::ActivitySubmitCard>().reply(0, "", RecordList<ResourceDB>{silver});
  settle();
  EXPECT_TRUE(shows("Your gift"));
  PopUpManager::removeAll();
  settle();

  open();
  // Text equal to the configured code is not sent as a gift code: it closes the card and opens the
  // window once.
  submit("abcdefghijklmn@opqrstuv");
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(card());
  EXPECT_EQ(GmWindow::opened, 1);
}

TEST_F(PlayerCard, WithoutTheSettingNoCodeOpensTheGmWindow) {
  enterAt(10);
  open();
  // With no code configured, the same text goes to the server like any gift code.
  submit("abcdefghijklmn@opqrstuv");
  EXPECT_EQ(server.take<request::ActivitySubmitCard>().card, "abcdefghijklmn@opqrstuv");
  EXPECT_EQ(GmWindow::opened, 0);
}

TEST_F(PlayerCard, TheForumOpensThePageOfTheEdition) {
  ServiceSettings::current() = ServiceSettings::from({{"FORUM_ADDRESS", "https://forum.example"}});
  enterAt(10);
  open();
  // The edition changes while the card stays open, so the address must be worked out at each tap.
  // The path is not always the edition's own name: "en" leads to /uk, "fr" to /fr.
  for (const char* edition : {"en", "fr"}) {
    Global::analyze.set(make<Analyze>(edition));
    tap("Forum");
  }
  EXPECT_THAT(runtime.application().openedAddresses,
              ElementsAre("https://forum.example/uk", "https://forum.example/fr"));
}

TEST_F(PlayerCard, TheForumAndThePageSaySoWhenNoBrowserOpens) {
  ServiceSettings::current() = ServiceSettings::from(
      {{"FORUM_ADDRESS", "https://forum.example"}, {"SOCIAL_PAGE_en", "https://page.example"}});
  // The application still records each address it is asked for, so the test can check both the
  // failed attempt and the notice.
  runtime.application().hasBrowser = false;
  enterAt(10);
  Global::analyze.set(make<Analyze>("en"));
  for (const char* button : {"Forum", "Our page"}) {
    open();
    tap(button);
    settle();
    EXPECT_TRUE(shows(Lang::BrowserNotOpened())) << button;
    // Both buttons give the same notice. Clearing it keeps the first one from satisfying the check
    // for the second.
    PopUpManager::removeAll();
    settle();
  }
  EXPECT_THAT(runtime.application().openedAddresses,
              ElementsAre("https://forum.example/uk", "https://page.example"));
}

TEST_F(PlayerCard, TitlesThatAreNotBuiltYetSaySoAndKeepTheCard) {
  enterAt(10);
  open();
  tap(Lang::Designation());
  EXPECT_TRUE(shows(Lang::ActionNotOpen()));
  // The title button's text still showing means that the notice did not replace the card.
  EXPECT_TRUE(shows(Lang::Designation()));
}

TEST(CompteCode, TakesTheAccountOnlyFromAReplyForThisGame) {
  // An account is what follows "fr01" and one separator, "_" or "#", which is dropped. Nothing
  // after the separator, no separator, another prefix or a bare "0" gives no account.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"fr01_g:abc", "g:abc"}, {"fr01#g:abc", "g:abc"},      {"fr01_", std::nullopt},
      {"fr01", std::nullopt},  {"de01_g:abc", std::nullopt}, {"0", std::nullopt},
  };
  for (const auto& [reply, account] : cases) {
    EXPECT_EQ(ui::player::CompteCode::accountOf(reply), account) << reply;
  }
}

// The FAQ sends a player who has lost an account to the card's recovery, which the login's account
// pane does not hold: its words name the card's button as it reads and how to reach the card.
TEST_F(PlayerCard, TheFaqSendsALostAccountToTheCardsRecoveryByTheButtonsName) {
  enterAt(20);
  open();
  tap(Lang::Assistance());
  EXPECT_TRUE(shows("I have lost my account."));
  const std::string faq = Lang::FAQDes();
  const auto lost = faq.find("I have lost my account.");
  // Must stop the test here, as substr throws when given npos.
  ASSERT_NE(lost, std::string::npos);
  // Cuts off the questions before this one, so that their answers cannot supply the words looked
  // for.
  const std::string answer = faq.substr(lost);
  EXPECT_THAT(answer, testing::HasSubstr("under \"" + Lang::Compte_Label() + "\""));
  EXPECT_THAT(answer, testing::HasSubstr("tap your portrait"));
  // The e-mail login that it names is the login screen's, with its way to a new password.
  EXPECT_THAT(answer, testing::HasSubstr("under " + Lang::Account_Bound2() + " on the login"));
  EXPECT_THAT(answer, testing::HasSubstr("\"" + Lang::Account_Bound9() + "\""));
  removeCard();
  open();
  EXPECT_TRUE(shows(Lang::Compte_Label()));
}

// The card's buttons, and the one of the account code's pop-up, read within their skins' rims, at
// the buttons' own size: "Recover account" was drawn smaller than the rest of its row.
TEST_F(PlayerCard, EveryButtonReadsWithinItsRimsAtTheButtonsSize) {
  enterAt(20);
  open();
  // Brings up the account code's pop-up over the card, so the search of the whole layer below
  // meets the buttons of both.
  tap(Lang::Compte_Label());
  const auto code = findAll<ui::player::CompteCode>(Global::propUpSp());
  ASSERT_EQ(code.size(), 1u);
  constexpr double rim = 8;
  int buttons = 0;
  for (const auto& button : findAll<GameButton>(Global::propUpSp())) {
    const auto labels = findAll<Label>(button);
    // Buttons without a text have nothing to measure.
    if (labels.empty() || labels[0]->text().empty()) continue;
    ++buttons;
    // The rim counts on both sides: a button 100 wide leaves 84 for its text.
    EXPECT_LE(labels[0]->textField().textWidth(), button->width() - 2 * rim) << button->label();
    EXPECT_EQ(labels[0]->textFormat().size, AssetsPack::lable_size3) << button->label();
  }
  // Guards against a pass in which the loop skipped nearly every button.
  EXPECT_GE(buttons, 6);
}

}  // namespace
}  // namespace pelor::test
