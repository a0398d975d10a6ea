/*
 * Shows a chat line as rich text and turns a tap on one of its links into a menu or a tooltip.
 * setData fills the text and invalidates the cell, and draw then measures it anew. SpriteButton
 * reports a tap with its stage point; onTap finds the link there and splits its target at the bars
 * to choose between openPlayerMenu and showItem. The menu is held weakly in chatMenu, outside any
 * cell.
 */
#include "ui/toolkit/chat/ChatListCell.h"

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/model/chat/ChatBase.h"
#include "game/model/chat/ChatPlayerDB.h"
#include "game/model/chat/DownMenuData.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/chat/InteractiveTextFieldTextRenderer.h"
#include "ui/toolkit/chat/PopFileMenu.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/style/Cartoon.h"
#include "ui/toolkit/tooltips/EquipTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double sideMargin = 10;
constexpr double topMargin = 7;
constexpr double extraHeight = 10;
constexpr Rgb backgroundTint = 0x2E1C0A;

/// Shared by every chat cell, so that a tap on a second link moves the menu that is open.
Weak<PopFileMenu> chatMenu;

}  // namespace

Ref<PopFileMenu> ChatListCell::openMenu() {
  const auto menu = chatMenu.lock();
  // Something else may still hold a menu that was disposed or taken off the stage, so being alive
  // is not enough to count as open.
  return menu && !menu->isDisposed() && menu->isOnStage() ? menu : nullptr;
}

int ChatListCell::popFileType() const {
  return PopFileMenu::PopFileMenu_Chat;
}

void ChatListCell::onCreate() {
  SpriteButton::onCreate();
  const double margin = isback_ ? sideMargin : 0;
  if (isback_) {
    // Added before the text, so that it lies behind it. Its height of 20 stands until draw fits it
    // to the line.
    background_ = addChild({.alpha = 0.5, .touchable = false},
                           AssetsPack::getScale9("help_bg", width_, 2 * extraHeight));
    background_->setColor(backgroundTint);
  }
  // With a background, a cell 600 wide puts the text at x = 10 with a width of 580; without one
  // the text takes the full 600.
  text_ = add<InteractiveTextFieldTextRenderer>(
      {.x = margin, .y = isback_ ? topMargin : 0, .width = width_ - 2 * margin});
  text_->setTouchable(false);
  text_->setWorp(isback_);
  text_->setTextFormat({.font = GameFontName,
                        .size = static_cast<double>(size_),
                        .color = AssetsPack::LABEL_WHITE,
                        .bold = true,
                        .leading = 5});
  text_->setFilterType(FilterType::Outline);
  setSolid(true);
  on(Event::Triggered, this, &ChatListCell::onTap);
}

void ChatListCell::setData(const Ref<ChatBase>& line) {
  if (!line) return;
  line_ = line;
  text_->setText(line->html());
  invalidate();
}

void ChatListCell::draw() {
  // The text must be laid out before its height is read, or the cell would take the height of the
  // former line.
  text_->validate();
  // A text 40 high makes a cell of 50 with a background: 7 above the text and 3 below.
  const double height = text_->height() + (isback_ ? extraHeight : 0);
  if (background_) background_->setHeight(height);
  setMeasuredSize({width_, height});
}

void ChatListCell::onTap(Event& event) {
  const Point at = event.data().as<Point>();
  const std::string target = text_->isTrouchLink(text_->globalToLocal(at));
  // Set anew by each tap, and true for a link of any kind, even one that neither branch below
  // handles.
  clickTrue_ = !target.empty();
  if (!clickTrue_) return;
  const std::vector<std::string> fields = split(target, "|");
  // The count is checked before the fields are read, so a player link with fewer than three fields
  // does nothing.
  if (fields[0] == "player" && fields.size() >= 3) openPlayerMenu(fields, at);
  if (fields[0] == "item" && fields.size() >= 2) showItem(fields);
}

void ChatListCell::openPlayerMenu(const std::vector<std::string>& fields, Point at) {
  const auto player = line_->playerOfToken(fields[1], fields[2]);
  // One's own name opens no menu, and a menu already open for someone else stays as it is.
  if (player->isSignedInPlayer()) return;

  auto menu = openMenu();
  if (!menu) {
    menu = make<PopFileMenu>();
    menu->popFileType = popFileType();
    chatMenu = menu;
  }
  const auto privateChat = make<DownMenuData>(DownMenuData::CHATMENU_PRIVATE);
  // The name and id come from the entry when it is chosen. Nothing of the cell is captured, so the
  // action does not depend on the cell still being there.
  privateChat->clickFuntion = {Global::dataMgr(), [](const Ref<DownMenuData>& entry) {
                                 Global::dataMgr()->updateLastPrivatePlayerInfo(entry->playerName,
                                                                                entry->playerId);
                               }};
  menu->playerInfo(player->name(), player->playerId);
  menu->setTargetPoint(at);
  menu->setDataList({privateChat});
}

void ChatListCell::showItem(const std::vector<std::string>& fields) {
  const int itemId = toInt32(parseNumber(fields[1]));
  // Without its row the tooltip would have nothing to show.
  if (!SheetItemData::findByPK(itemId)) return;
  Global::windowMgr()->toopTip(make<EquipTooltip>(ItemDB::Item(itemId, 1)));
}

void ChatListCell::onDispose() {
  // The menu is left alone here: it serves all cells and may outlast the one that opened it.
  line_ = nullptr;
  background_ = nullptr;
  text_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor
