/*
 * Runs a small menu with three actions: applications, notice and leaving the guild. The first
 * addToStageHandler call builds the buttons and subscribes to the data events that refresh the dot
 * on the applications button. Editing the notice comes back through onNotice, while leaving goes
 * through a check, a question and a server call. Both end in close.
 */
#include "ui/guild/ManageTip.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/prompts/MenuPrompt.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/EditorGuildMsg.h"
#include "ui/guild/GuildApplyPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {

ManageTip::ManageTip(std::string notice, RecordList<GuildMemberDB> members)
    : ScaleDisplayObjectAnimatable(Width, Height),
      notice_(std::move(notice)),
      members_(std::move(members)) {}

ManageTip::~ManageTip() = default;

void ManageTip::addToStageHandler() {
  // The handler can run again when the menu returns to the stage. Without this flag each return
  // would add another set of buttons and listeners.
  if (!built_) {
    built_ = true;
    addChild({.width = Width, .height = Height, .touchable = false},
             Res::getScale9Image("ui/ui", "create_guild"));
    const auto button = [this](double y, std::string text, void (ManageTip::*handler)()) {
      const auto made = add<GameButton>({.x = 40, .y = y, .width = Width - 80}, std::move(text));
      made->on(Event::Triggered, this, handler);
      return made;
    };
    // Only this button is kept, because refreshDot changes it later. It must be set before
    // refreshDot runs, which uses it unchecked.
    applications_ = button(30, Lang::Guild_Apply(), &ManageTip::openApplications);
    button(85, Lang::Update_Notice(), &ManageTip::editNotice);
    button(140, Lang::Exit_Guild(), &ManageTip::leave);
    const auto data = Global::dataMgr();
    data->on(GameEvent::UPDATA_APPLYINFO_NUMBER, this, &ManageTip::refreshDot);
    data->on(GameEvent::CHANGE_GUILD_INFO, this, &ManageTip::refreshDot);
    data->on(GameEvent::GUILD_POSITION_CHANGED, this, &ManageTip::refreshDot);
    refreshDot();
  }
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

void ManageTip::refreshDot() {
  applications_->setPromptIcon(MenuPrompt::havePromptByWindowId(WindowIds::WINDOW_GUILD_LAYER));
}

void ManageTip::openApplications() {
  Global::windowMgr()->popUp(make<GuildApplyPane>());
}

void ManageTip::editNotice() {
  // The editor starts from notice_, and its callback leads to onNotice with the new text.
  Global::windowMgr()->popUp(make<EditorGuildMsg>(
      notice_, Callback<void(const std::string&)>(this, &ManageTip::onNotice)));
}

void ManageTip::onNotice(const std::string& text) {
  notice_ = text;
  // Listeners get the text before close removes the menu from the window manager.
  dispatch(Update, text);
  close();
}

void ManageTip::leave() {
  const bool chairs = Global::dataMgr()->player()->GuildPosition == 1;
  // Position 1 may leave only as the sole member in the list given to the constructor: with 3
  // records the tip shows and nothing is sent, with 1 the question follows. Other positions go
  // straight to the question.
  if (chairs && members_.size() != 1) {
    Global::windowMgr()->showMsg(Lang::Exit_Guild_Tip1());
    return;
  }
  Global::windowMgr()->confirmMsg(Lang::Exit_Guild_Tip(),
                                  {this, [this](bool ok) {
                                     if (!ok) return;
                                     Global::rpc()->LeaveGuild().callback(this, [this](int result) {
                                       // Any code but 0 leaves the menu open and the player where
                                       // they are.
                                       if (result != 0) return;
                                       Global::windowMgr()->open(WindowIds::WINDOW_GUILDLIST_LAYER);
                                       close();
                                     });
                                   }});
}

void ManageTip::close() {
  // A reply can come after the menu has been disposed of, so removal happens only while it still
  // exists.
  if (!isDisposed()) Global::windowMgr()->removePopUp(this, true);
}

}  // namespace pelor::ui::guild
