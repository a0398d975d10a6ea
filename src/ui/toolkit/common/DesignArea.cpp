/*
 * Derives centring and a full-size black cover from one design size.
 */
#include "ui/toolkit/common/DesignArea.h"

#include "engine/display/Quad.h"
#include "game/data/Enums.h"

namespace pelor {

Size designArea() {
  return {Enums::fullWidth, static_cast<double>(Enums::fullHeight)};
}

Point centeredOnScreen(double width, double height) {
  // A box 300 wide on the 800-wide area starts at x 250; one wider than the area gets a negative
  // x.
  return {(designArea().width - width) / 2, (designArea().height - height) / 2};
}

Ref<Quad> makeBackdrop(double alpha) {
  auto backdrop = make<Quad>(designArea().width, designArea().height, kBlack);
  backdrop->setAlpha(alpha);
  return backdrop;
}

}  // namespace pelor
