/*
 * Gives a chat tab its normal and its selected skin, both in the tab's own size, so that selecting
 * it does not change its extent.
 */
#include "ui/chat/ChatButton.h"

#include "engine/display/Scale9Image.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::chat {
namespace {

constexpr double tabWidth = 110;
constexpr double tabHeight = 40;

}  // namespace

void ChatButton::initialize() {
  GameButton::initialize();
  setDefaultSkin(AssetsPack::getScale9("chat_table", tabWidth, tabHeight));
  setDefaultSelectedSkin(AssetsPack::getScale9("chat_table_select", tabWidth, tabHeight));
  setSize(tabWidth, tabHeight);
}

}  // namespace pelor::ui::chat
