#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ChatBase;
class PlayerNameDB;
class Event;
class GameButton;
class TextInput;
}  // namespace pelor

namespace pelor::ui::chat {

class ChatScrollContainer;
class ChatTitale;

/// The chat window: the lines of the world, the guild or private chat, one tab each, and a line
/// to send to the channel of the drop-down. Its argument is the tab to show first (0, 1 or 2).
///
/// A sent line shows only when the server brings it back. While a reply is awaited the Send
/// button is disabled; a reply after the window has gone changes nothing.
class ChatLayer : public GameWindows {
 public:
  static constexpr int worldTab = 0;
  static constexpr int guildTab = 1;
  static constexpr int privateTab = 2;
  /// The most characters in a line.
  static constexpr std::size_t longestLine = 100;
  /// From this level on, a player may write to the world.
  static constexpr int worldChatLevel = 10;

  ChatLayer() : GameWindows(800, 450) {}

  const Ref<ChatScrollContainer>& messages() const { return messages_; }
  const Ref<ChatTitale>& channels() const { return titale_; }
  const Ref<TextInput>& input() const { return input_; }
  const Ref<GameButton>& sendButton() const { return send_; }
  int selectedTab() const { return tab_; }

  // The tab bar's owner.
  bool checkError(int index) override;
  Ref<DisplayObject> getDisplay(int index) override;
  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  void initialize() override;
  void draw() override;
  void onDispose() override;

 private:
  void onLine(Event& event);
  void onMenuChange(Event& event);
  void append(const Ref<ChatBase>& line);
  void send();
  void onReply(int rs, bool isPrivate, const Ref<PlayerNameDB>& partner);

  Ref<ChatScrollContainer> messages_;
  Ref<ChatTitale> titale_;
  Ref<TextInput> input_;
  Ref<GameButton> send_;
  int tab_ = -1;
};

}  // namespace pelor::ui::chat
