#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
struct SheetNPCData;
}

namespace pelor::ui::task {

/// What a talking townsperson shows when the avatar reaches them: a portrait, a name and the
/// player's purse. Its argument is the `Row<SheetNPCData>` of the NPC.
class QuestTalk : public GameWindows {
 public:
  static constexpr double Width = 516;
  static constexpr double Height = 392;

  QuestTalk() : GameWindows(Width, Height) {}

  void setData(Value data) override;

 protected:
  void initialize() override;

 private:
  Row<SheetNPCData> npc_;
};

}  // namespace pelor::ui::task
