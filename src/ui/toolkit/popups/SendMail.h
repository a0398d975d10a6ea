#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

/// Covers the screen and lets the player choose the topic of a mail to the support.
class SendMail : public Sprite {
 public:
  /// False when no mail could be offered.
  using Sender = Callback<bool(const std::string& topic)>;

  explicit SendMail(Sender sendEmail) : sendEmail_(std::move(sendEmail)) {}

 protected:
  void onCreate() override;

 private:
  Sender sendEmail_;
};

}  // namespace pelor
