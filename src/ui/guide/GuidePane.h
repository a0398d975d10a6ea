#pragma once

#include "engine/display/Sprite.h"
#include "game/data/Row.h"

namespace pelor {
class SpriteButton;
struct SheetHelpData;
}  // namespace pelor

namespace pelor::ui::guide {

class HelpArrow;
class HelpLabel;

/// The full-screen layer of a guide step: it swallows every tap, and holds the bubble and the
/// pointer. One pane serves every step of a game entry, rebuilt for each.
///
/// Events: `Triggered` when the step is tapped.
class GuidePane : public Sprite {
 public:
  void init(const Row<SheetHelpData>& row);
  /// Puts the pointer on the middle of the control at (x, y), once that lies on the screen.
  void updateSize(int x, int y, int width, int height);
  /// Lets a pointer that frames its control lay its frame round the control, whose bounds on the
  /// screen these are.
  void frameControl(const Rect& onScreen);

  const Row<SheetHelpData>& row() const { return row_; }
  const Ref<HelpArrow>& arrow() const { return arrow_; }
  const Ref<HelpLabel>& label() const { return label_; }
  /// The tap target over the whole screen, for the steps that take a tap anywhere.
  const Ref<SpriteButton>& tapTarget() const { return tapTarget_; }

 protected:
  void onRemovedFromStage() override;
  void onDispose() override;

 private:
  void onTap();

  Row<SheetHelpData> row_;
  int actionId_ = 0;
  Ref<HelpArrow> arrow_;
  Ref<HelpLabel> label_;
  Ref<SpriteButton> tapTarget_;
};

}  // namespace pelor::ui::guide
