#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::mail {

class MailList;

/// The player's mailbox, as the server keeps it: each visit fetches it anew.
class MailLayer : public GameWindows {
 public:
  static constexpr double Width = 700;
  static constexpr double Height = 380;

  MailLayer() : GameWindows(Width, Height) {}

  const Ref<MailList>& list() const { return list_; }

 protected:
  void initialize() override;

 private:
  Ref<MailList> list_;
};

}  // namespace pelor::ui::mail
