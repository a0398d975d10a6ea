/*
 * Loads the three pictures of the board as one group and, once it reports back, lays those that
 * arrived side by side.
 */
#include "ui/canyon/CanyonBg.h"

#include <array>
#include <string>

#include "assets/res/ResLoadingGroup.h"
#include "engine/display/Image.h"

namespace pelor::ui::canyon {
namespace {

/// The parts overlap by a pixel, so that no seam shows between them.
constexpr std::array<double, 3> partX = {0, 800, 1599};

}  // namespace

void CanyonBg::initialize() {
  setExplicitSize(Width, Height);
  const auto group = load_.group();
  for (int part = 1; part <= 3; ++part) {
    const std::string path = "canyon/bg/" + std::to_string(part);
    group->loadImage(path, path);
  }
  group->start({this, [this](const Ref<ResLoadingGroup>& loaded) {
                  int placed = 0;
                  for (int part = 0; part < 3; ++part) {
                    const auto loadedPart =
                        loaded->getImage("canyon/bg/" + std::to_string(part + 1));
                    if (!loadedPart) continue;
                    const auto image = make<Image>(loadedPart->texture());
                    image->setPosition(partX[static_cast<std::size_t>(part)], 0);
                    image->setBlendMode(BlendMode::None);
                    image->setTouchable(false);
                    // `placed` counts the pictures laid so far, which keeps them below the squares
                    // added while they were loading. If part 2 is missing, part 3 takes index 1
                    // instead of 2.
                    addChildAt(image, placed++);
                  }
                }});
}

void CanyonBg::onDispose() {
  // A load that ends later must not add pictures to a disposed control.
  load_.cancel();
  Control::onDispose();
}

}  // namespace pelor::ui::canyon
