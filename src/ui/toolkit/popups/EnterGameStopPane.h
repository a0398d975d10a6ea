#pragma once

#include "ui/toolkit/popups/NoticeBox.h"

namespace pelor {

/// Says when a server that is still closed will open. It has no way out.
class EnterGameStopPane : public NoticeBox {
 public:
  /// In seconds since 1970.
  explicit EnterGameStopPane(int openTime) : NoticeBox(330, 100), openTime_(openTime) {}

 protected:
  void onCreate() override;

 private:
  int openTime_;
};

}  // namespace pelor
