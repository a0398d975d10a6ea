#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::task {

/// The quest window: the bare frame, with nothing in it yet.
class QuestLayer : public GameWindows {
 protected:
  void initialize() override {}
};

}  // namespace pelor::ui::task
