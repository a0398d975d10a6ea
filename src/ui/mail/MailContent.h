#pragma once

#include "engine/display/Sprite.h"
#include "game/records/MailInfo.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class Button;
class GameButton;
class GameLabel;
class LayoutGroup;
}  // namespace pelor

namespace pelor::ui::mail {

/// The pop-up that reads one mail: its text, the team it shows and its attachments, with a button
/// that takes them or closes the mail.
///
/// A mail counts as read only once the server has said so: closing an unread mail without
/// attachments asks it first, and the pop-up closes on its answer whatever it is (a refused mail
/// stays unread). Taking the attachments reads the mail as well. The pop-up takes itself off the
/// pop-up stack once, and then dispatches `Event::Close`.
class MailContent : public Sprite {
 public:
  static constexpr double Width = 520;
  static constexpr double Height = 400;
  static constexpr double TitlePlateWidth = 262;
  /// The title's room on its plate: the parchment between the plate's gold ends.
  static constexpr double TitleRoom = TitlePlateWidth - 44;

  MailContent();
  ~MailContent() override;

  void init(Ref<MailInfo> mail);
  const Ref<MailInfo>& mail() const { return mail_; }
  const Ref<GameLabel>& title() const { return title_; }

  double width() const override { return Width; }
  double height() const override { return Height; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void showMail();
  void addIconRows(LayoutGroup& content);
  void onCorner();
  void onAction();
  void sendRead();
  void onRead(int result, int deleted);
  void onResources(int result, int deleted);
  /// Lowers the count of new mails and drops or marks the mail, after the server took it as read.
  void noteRead(int deleted);
  void closeOnce();

  Ref<MailInfo> mail_;
  Ref<GameButton> action_;
  Ref<GameLabel> title_;
  InFlight reading_;
  InFlight receiving_;
  LatestLoad background_;
  /// Whether the answer to the reading out closes the pop-up whatever it says.
  bool closesOnRead_ = false;
  bool closed_ = false;
};

}  // namespace pelor::ui::mail
