#pragma once

#include <string>

#include "ui/toolkit/popups/NoticeBox.h"

namespace pelor {

/// A red message with an OK button, as high as the message needs.
class TextMsgPane : public NoticeBox {
 public:
  static constexpr double ConfigWidth = 346;

  TextMsgPane(std::string message, StrongCallback<void()> callback)
      : NoticeBox(ConfigWidth, 0), message_(std::move(message)), callback_(std::move(callback)) {}

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onConfirm();

  std::string message_;
  StrongCallback<void()> callback_;
};

}  // namespace pelor
