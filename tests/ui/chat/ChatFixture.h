/*
 * Signs a player in, opens the chat window and gives tests the means to type into it and find what
 * it shows. A test calls enterAt first and then openChat, because write goes straight through
 * chat() and needs the window to be up. chat() and rows() search the display tree anew on each
 * call, so they follow a window that was closed and reopened.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "game/model/DataManager.h"
#include "game/model/chat/ChatBase.h"
#include "game/records/Player.h"
#include "game/records/PlayerNameDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/chat/ChatLayer.h"
#include "ui/chat/ChatScrollContainer.h"
#include "ui/chat/ChatTitale.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/chat/ChatListCell.h"
#include "ui/toolkit/chat/InteractiveTextFieldTextRenderer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {

/// The chat window in a real frame, for Ann of server 1, and the players who write to her.
class ChatFixture : public testing::Test, public TestUi {
 protected:
  static constexpr EntityId bob{0x0080'0000'0000'0009};
  static constexpr EntityId cy{0x0080'0000'0000'000a};

  ChatFixture() { WindowTable::provide<ui::chat::ChatLayer>(WindowIds::WINDOW_CHAT); }

  // Level and guild are set on the record before enter() takes it, so the session starts with
  // them.
  void enterAt(int level, bool inGuild = false) {
    auto record = newPlayer();
    record->Level = level;
    if (inGuild) record->GuildId = EntityId(0x77);
    enter(record);
    settle();
  }

  void openChat(Value tab = {}) {
    windows()->open(WindowIds::WINDOW_CHAT, std::move(tab));
    settle();
  }

  // Null while no chat window is in the frame.
  Ref<ui::chat::ChatLayer> chat() const {
    const auto found = findAll<ui::chat::ChatLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  std::vector<Ref<ChatListCell>> rows() const { return findAll<ChatListCell>(chat()); }

  /// Types the line and taps Send.
  void write(const std::string& text) {
    chat()->input()->setText(text);
    tap(chat()->sendButton());
  }

  static Point pointAt(const Ref<ChatListCell>& cell, std::string_view part) {
    return pointOnText(cell->text()->textField(), part);
  }
};

}  // namespace pelor::test
