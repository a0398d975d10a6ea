#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameButton;
class GameLabel;
class Image;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::designation {

/// The detail of one designation: its banner, the tab that lists it, bonus and description, and
/// the one button that wears it, takes it off, or says that it is not earned. Until a designation
/// is shown it holds only its captions, and the button does nothing. A change is asked once until
/// its answer, which acts on the designation asked for.
class DesigationContent : public Sprite {
 public:
  static constexpr double Width = 570;
  static constexpr double Height = 350;

  DesigationContent();
  ~DesigationContent() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  /// The row already shown is ignored.
  void setSheet(Row<SheetDesignationData> sheet);
  const Row<SheetDesignationData>& sheet() const { return sheet_; }
  const Ref<GameButton>& button() const { return button_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void show();
  void relabel();
  void onButton();

  Row<SheetDesignationData> sheet_;
  Ref<Image> title_;
  LatestLoad titleLoad_;
  Ref<GameLabel> kind_;
  Ref<GameLabel> description_;
  std::vector<Ref<TitleLabel>> props_;
  Ref<GameButton> button_;
  InFlight changing_;
};

}  // namespace pelor::ui::designation
