#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class Event;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::mail {

class MailContent;

/// The mails, fetched from the server when the list first shows and again after each mail read
/// here: unread ones first, newest first. Without mails it shows a note in their place. Nothing
/// else redraws it, new mails included.
class MailList : public Sprite {
 public:
  MailList(double width, double height) : width_(width), height_(height) {}
  ~MailList() override;

  double width() const override { return width_; }
  double height() const override { return height_; }

  /// The pop-up of the mail opened last, while it is open.
  Ref<MailContent> openMail() const;

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void fetch();
  void onLoaded();
  void onMailTapped(Event& event);

  double width_;
  double height_;
  bool hasShown_ = false;
  Ref<GameList> list_;
  Ref<GameLabel> empty_;
  Weak<MailContent> content_;
};

}  // namespace pelor::ui::mail
