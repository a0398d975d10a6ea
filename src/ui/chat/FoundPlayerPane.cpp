/*
 * Offers the recent partners as rows and a field to search for others by name. Both ways end in
 * choose, which hands name and id to the model and then closes the pane. The search is
 * asynchronous: find sends the name, and only a reply with a non-empty id leads on to choose. The
 * height is fixed at construction from the number of recent partners, before onCreate places their
 * rows.
 */
#include "ui/chat/FoundPlayerPane.h"

#include "assets/res/Res.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Scale9Image.h"
#include "game/data/CombinedName.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/PlayerNameDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/chat/TriggeredLable.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::chat {
namespace {

constexpr double paneWidth = 360;
constexpr double rowsTop = 152;
constexpr double rowStep = 35;
/// Below the rows: the button and the margin.
constexpr double footHeight = 80;

double paneHeight() {
  // Three recent partners give 152 + 105 + 80 = 337. The list must not grow between construction
  // and onCreate, or its last row would run into the button.
  return rowsTop + rowStep * std::ssize(Global::dataMgr()->latelyChatPlayerList()) + footHeight;
}

}  // namespace

FoundPlayerPane::FoundPlayerPane(Ref<DownMenuData> menudata)
    : SpritePane(paneWidth, paneHeight()), menudata_(std::move(menudata)) {}

void FoundPlayerPane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = paneWidth, .height = height(), .touchable = false},
           Res::getScale9Image("ui/ui", "create_guild"));
  add<GameLabel>({.y = 18, .width = paneWidth, .touchable = false}, Lang::Self_Talk(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 22,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  add<GameLabel>({.x = 30, .y = 58, .width = paneWidth - 60, .touchable = false},
                 Lang::Input_Self_Talk_Player(), LabelStyle{.size = 16, .wrap = true});
  input_ = add<TextInput>({.x = 40, .y = 104, .width = paneWidth - 80, .height = 38});
  input_->setMaxChars(longestName);

  double y = rowsTop;
  for (const auto& partner : Global::dataMgr()->latelyChatPlayerList()) {
    const auto row =
        add<TriggeredLable>({.x = (paneWidth - TriggeredLable::rowWidth) / 2, .y = y}, partner);
    // The handler keeps its own reference to the partner, so it does not depend on the model's
    // list staying as it was.
    row->on(Event::Triggered, this, [this, partner] { choose(partner->Name, partner->Id); });
    y += rowStep;
  }

  const auto findButton =
      add<GameButton>({.x = (paneWidth - 150) / 2, .y = height() - 62, .width = 150},
                      Lang::Find_Player(), GameButton::GLODSKIN);
  findButton->on(Event::Triggered, this, &FoundPlayerPane::find);
  const auto closeButton = add<GameImageButton>({.x = paneWidth - 50, .y = -5});
  closeButton->packImage("ui/ui", "close");
  closeButton->on(Event::Triggered, this, &FoundPlayerPane::close);
}

void FoundPlayerPane::find() {
  const std::string name = input_->text();
  // An empty field is ignored without a message, and no request is sent.
  if (name.empty()) return;
  // The name is captured as it was sent, because the field can be edited before the reply arrives.
  Global::rpc()->FindPlayerIdByName(name, 0).callback(this, [this, name](EntityId id) {
    if (id.isEmpty()) {
      Global::windowMgr()->showMsg(Lang::NotHavePlayer(), AssetsPack::LABEL_RED);
      return;
    }
    // A searched name is combined with the id first, whereas a recent partner's name is passed on
    // as stored.
    choose(CombinedName::getPlayerName(id, name), id);
  });
}

void FoundPlayerPane::choose(const std::string& name, EntityId id) {
  Global::dataMgr()->updateLastPrivatePlayerInfo(name, id);
  close();
}

void FoundPlayerPane::close() {
  Global::windowMgr()->removePopUp(this, true);
}

void FoundPlayerPane::onDispose() {
  menudata_ = nullptr;
  input_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::chat
