/*
 * Builds a dialog with a name field, a price line and a confirm button, and founds the guild from
 * that button's handler. A press goes through the busy test, the forbidden-character test, the
 * width test and the gold test, and the first that fails ends the attempt. Only then is the name
 * sent. A reply of 0 calls the owner's callback and closes the dialog; any other leaves it open
 * for another try.
 */
#include "ui/guild/CreatGuild.h"

#include "assets/res/Res.h"
#include "engine/controls/input/TextInput.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildTexts.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr int namePointSize = 18;

}  // namespace

CreatGuild::CreatGuild(Callback<void()> onCreated)
    : DialogFrame(Width, Height, Lang::Create_Guild()), onCreated_(std::move(onCreated)) {}

CreatGuild::~CreatGuild() = default;

void CreatGuild::onCreate() {
  DialogFrame::onCreate();
  input_ = add<TextInput>({.x = 40, .y = 52, .width = Width - 80, .height = 38});
  input_->setMaxChars(longestName);
  add<GameLabel>({.x = 60, .y = 106}, Lang::Create_Consumption(), LabelStyle{.size = 16});
  add<ResIconLabel>({.x = 160, .y = 100},
                    ResourceAmount{.type = Enums::eResourceType_Gold, .count = price});
  confirm_ = add<GameButton>({.y = Height - 62, .width = 140}, Lang::Comfirm_Create());
  // Centred from the button's own width, so it has to exist first: 140 wide in a pane of 320 gives
  // x = 90.
  confirm_->setX((Width - confirm_->width()) / 2);
  confirm_->on(Event::Triggered, this, &CreatGuild::confirm);
}

void CreatGuild::confirm() {
  // Founding costs gold: one request at a time.
  if (creating_.isBusy()) return;
  const std::string name = input_->text();
  // True here means the name is refused, the opposite sense to `checkNameLength` below.
  if (Common::checkName(name)) {
    Global::windowMgr()->showMsg(Lang::ContainsIllegalCharacters());
    return;
  }
  if (!Common::checkNameLength(name, namePointSize)) {
    Global::windowMgr()->showMsg(Lang::NameTooLong());
    return;
  }
  if (!Common::isEnoughGlod(price, {this, &CreatGuild::close})) return;
  creating_.hold(Global::rpc()->CreateGuild(name)).callback(this, [this](int result) {
    if (result != 0) {
      if (const std::string text = refusalText("CreateGuild", result); !text.empty())
        Global::windowMgr()->showMsg(text);
      return;
    }
    // The owner hears of the success while the dialog is still up; `close` tests for disposal, so
    // a callback that has already taken the dialog down does no harm.
    onCreated_();
    close();
  });
}

void CreatGuild::close() {
  if (!isDisposed()) Global::windowMgr()->removePopUp(this, true);
}

void CreatGuild::onDispose() {
  creating_.release();
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
