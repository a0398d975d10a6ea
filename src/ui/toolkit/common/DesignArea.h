#pragma once

#include "engine/base/Ref.h"
#include "engine/controls/layout/Layout.h"
#include "engine/render/Geometry.h"

namespace pelor {

class Quad;

/// The size that screens are laid out for: 800 wide, and as high as the window's shape gives.
Size designArea();

/// Where the top left corner of something lies that is centred on the design area.
Point centeredOnScreen(double width, double height);

/// A black rectangle over the whole design area, which also takes the touches.
Ref<Quad> makeBackdrop(double alpha = 1);

}  // namespace pelor
