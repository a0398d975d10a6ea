#pragma once

#include "game/records/PromptDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
}  // namespace pelor

namespace pelor::ui::prompts {

/// One prompt: its text with the server's values filled in, on a grey band every other row.
class PrompListCell : public CellOf<PromptDB> {
 public:
  static constexpr double Width = 554;
  static constexpr double Height = 60;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<DisplayObject> band_;
  Ref<GameLabel> text_;
};

}  // namespace pelor::ui::prompts
