#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/popups/SendMail.h"

namespace pelor {

/// Covers the screen while the connection is lost. Its owner shows and hides it.
class ServerReconnection : public Sprite {
 public:
  /// How often the player has confirmed since the support was last offered. A logon leaves it.
  static inline int reconnectionTimes = 0;

  ServerReconnection(Callback<void()> reconnect, SendMail::Sender sendEmail)
      : reconnect_(std::move(reconnect)), sendEmail_(std::move(sendEmail)) {}

  /// To be called at each showing. After five confirmations it puts the support's topics above the
  /// box, starts counting anew and answers false.
  bool compareReconnectionTimes();

  /// Hides the panel or shows it again, leaving the black cover: a question asked over the box
  /// stands alone on it, as the panel, wider than a dialog, would show its rims at both sides.
  void setPanelInSight(bool inSight);

 protected:
  void onCreate() override;

 private:
  void onConfirm();

  Callback<void()> reconnect_;
  SendMail::Sender sendEmail_;
  Ref<DisplayObject> panel_;
};

}  // namespace pelor
