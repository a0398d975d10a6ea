/*
 * Shows the current channel on a button and drops a list of channels below it. Picking an entry
 * closes the list, then either opens the partner chooser or dispatches the choice. The pick itself
 * leaves the channel alone: a listener is expected to call setChannel. While the list is open,
 * first a delayed call and then a stage listener stands ready to close it at the end of a touch.
 */
#include "ui/chat/ChatTitale.h"

#include "assets/res/Res.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/PlayerNameDB.h"
#include "ui/chat/FoundPlayerPane.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/chat/DownMenuCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::chat {
namespace {

constexpr double listX = 15;
constexpr double listGap = 5;
/// So that the tap that opened the list does not close it again.
constexpr double armSeconds = 0.2;

}  // namespace

void ChatTitale::onCreate() {
  Sprite::onCreate();
  const bool inGuild = !Global::dataMgr()->player()->GuildId.isEmpty();
  // The order has to match the channel numbers, because openList selects a row with channel_ as
  // its index.
  entries_ = {make<DownMenuData>(DownMenuData::CHATMENU_WOERD),
              make<DownMenuData>(DownMenuData::CHATMENU_GUILD, inGuild),
              make<DownMenuData>(DownMenuData::CHATMENU_PRIVATE)};

  button_ = add<SpriteButton>();
  background_ = button_->addChild({.width = closedWidth, .height = closedHeight},
                                  Res::getScale9Image("ui/ui", "challenge_level_bg"));
  label_ = button_->add<GameLabel>({.y = 11, .width = closedWidth}, "",
                                   LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                                              .size = 16,
                                              .filter = FilterType::Outline,
                                              .align = TextAlign::Center});
  button_->setSize(closedWidth, closedHeight);
  button_->on(Event::Triggered, this, &ChatTitale::toggleList);
  // Comes last, as it writes to the label made above; it also corrects a private channel that has
  // no partner.
  setChannel(channel_);
}

void ChatTitale::setChannel(int channel) {
  const auto partner = Global::dataMgr()->lastPrivataPlayerInfo();
  // The fallback must come before the switch, whose private case reads the partner's name without
  // a check.
  channel_ = channel == DownMenuData::CHATMENU_PRIVATE && !partner ? 0 : channel;
  switch (channel_) {
    case DownMenuData::CHATMENU_GUILD:
      return label_->setText(Lang::Guild());
    case DownMenuData::CHATMENU_PRIVATE:
      return label_->setText(partner->Name);
    default:
      return label_->setText(Lang::World());
  }
}

const std::string& ChatTitale::shownName() const {
  return label_->text();
}

void ChatTitale::toggleList() {
  // list_ doubles as the open flag, so closeList has to leave it null.
  if (list_) return closeList();
  openList();
}

void ChatTitale::openList() {
  const double rowsHeight = DownMenuCell::cellHeight * std::ssize(entries_);
  list_ = add<GameList>(
      {.x = listX, .y = closedHeight, .width = DownMenuCell::cellWidth, .height = rowsHeight});
  list_->setRows<DownMenuCell>(entries_);
  list_->setSelectedIndex(channel_);
  list_->on(GameEvent::CHAT_MENU_CHANGE, this, &ChatTitale::onPick);
  // The button's background is stretched to lie behind the rows as well; closeList brings it back
  // to the closed height.
  background_->setHeight(closedHeight + rowsHeight + listGap);
  closeArm_ = juggler().delayCall({this, &ChatTitale::hearTouches}, armSeconds);
}

void ChatTitale::hearTouches() {
  // The call has run, so its handle is dropped and closeList has nothing left to cancel.
  closeArm_ = nullptr;
  if (const auto root = stage()) root->on(Event::Touch, this, &ChatTitale::onStageTouch);
}

void ChatTitale::onStageTouch(TouchEvent& event) {
  if (event.phase() == TouchPhase::Ended) closeList();
}

void ChatTitale::closeList() {
  // Undoes either stage of waiting: in the first 0.2 s only the delayed call exists, afterwards
  // only the stage listener.
  if (const auto root = stage()) root->off(Event::Touch, this);
  disposeAndReset(closeArm_);
  disposeAndReset(list_);
  background_->setHeight(closedHeight);
}

void ChatTitale::onPick(Event& event) {
  // Holds its own reference to the entry, since closeList disposes the list that sent the event.
  const auto entry = event.data().as<Ref<DownMenuData>>();
  closeList();
  if (entry->type() == DownMenuData::CHATMENU_PRIVATE) {
    Global::windowMgr()->popUp(make<FoundPlayerPane>(entry));
  } else {
    dispatch(GameEvent::CHAT_MENU_CHANGE, entry);
  }
}

void ChatTitale::onDispose() {
  disposeAndReset(closeArm_);
  entries_.clear();
  background_ = nullptr;
  button_ = nullptr;
  label_ = nullptr;
  list_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::chat
