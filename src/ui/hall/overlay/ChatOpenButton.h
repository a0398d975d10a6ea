#pragma once

#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor {
class Event;
}

namespace pelor::ui::hall {

/// The hall's button to the chat window. Its red dot shows while private lines wait to be read.
class ChatOpenButton : public GameImageButton {
 public:
  bool hasTalent() const { return talent_ != nullptr; }
  const Ref<DisplayObject>& talent() const { return talent_; }

 protected:
  void onCreate() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void onChatLine(Event& event);
  void checkPrivateLines();
  void onUnreadCount();
  void showTalent(bool shows);

  Ref<DisplayObject> talent_;
  bool isListening_ = false;
};

}  // namespace pelor::ui::hall
