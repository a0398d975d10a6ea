#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/model/chat/DownMenuData.h"

namespace pelor {
class DelayedCall;
class Event;
class GameLabel;
class GameList;
class Scale9Image;
class SpriteButton;
class TouchEvent;
}  // namespace pelor

namespace pelor::ui::chat {

/// The channel that the chat window sends to: world, guild or the private partner. A tap opens
/// the list of channels below it. Choosing private chat opens the partner chooser; choosing world
/// or guild announces `GameEvent::CHAT_MENU_CHANGE` with the entry.
///
/// Whether the guild entry can be chosen is decided when the drop-down is made.
class ChatTitale : public Sprite {
 public:
  static constexpr double closedWidth = 130;
  static constexpr double closedHeight = 40;

  explicit ChatTitale(int channel = 0) : channel_(channel) {}

  int channel() const { return channel_; }
  /// Private chat needs a partner: without one this sets the world.
  void setChannel(int channel);
  const std::string& shownName() const;
  bool isListOpen() const { return list_ != nullptr; }
  const std::vector<Ref<DownMenuData>>& entries() const { return entries_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void toggleList();
  void openList();
  void closeList();
  void hearTouches();
  void onStageTouch(TouchEvent& event);
  void onPick(Event& event);

  int channel_;
  std::vector<Ref<DownMenuData>> entries_;
  Ref<Scale9Image> background_;
  Ref<SpriteButton> button_;
  Ref<GameLabel> label_;
  Ref<GameList> list_;
  Ref<DelayedCall> closeArm_;
};

}  // namespace pelor::ui::chat
