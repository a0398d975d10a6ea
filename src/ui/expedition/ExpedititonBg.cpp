/*
 * Loads the three map pictures under one prefix and lays them out from left to right once they
 * have arrived together; disposal cancels the load before the base class goes.
 */
#include "ui/expedition/ExpedititonBg.h"

#include <array>
#include <utility>

#include "engine/display/Image.h"
#include "engine/render/SubTexture.h"
#include "engine/render/Texture.h"

namespace pelor::ui::expedition {
namespace {

constexpr std::array<double, 3> pictureX{0, 799, 1597};

}  // namespace

ExpedititonBg::ExpedititonBg(std::string prefix)
    : SpritePane(Width, Height), prefix_(std::move(prefix)) {}

ExpedititonBg::~ExpedititonBg() = default;

void ExpedititonBg::onCreate() {
  SpritePane::onCreate();
  load_.images({prefix_ + "1", prefix_ + "2", prefix_ + "3"}, {this, &ExpedititonBg::place});
}

void ExpedititonBg::place(const LatestLoad::Textures& textures) {
  for (std::size_t i = 0; i < textures.size() && i < pictureX.size(); ++i) {
    Ref<Texture> texture = textures[i];
    if (i > 0) {
      // The region starts one column in and is one narrower, so a picture 800 wide shows its
      // columns 1 to 799.
      texture = make<SubTexture>(texture, Rect{1, 0, texture->width() - 1, texture->height()});
    }
    const auto image = make<Image>(texture);
    image->setX(pictureX[i]);
    image->setTouchable(false);
    image->setBlendMode(BlendMode::None);
    // Markers may already stand on the map when the pictures arrive, so these go in at the bottom,
    // at 0, 1 and 2, and not on top.
    addChildAt(image, static_cast<int>(i));
  }
  isDrawn_ = true;
}

void ExpedititonBg::onDispose() {
  load_.cancel();
  SpritePane::onDispose();
}

}  // namespace pelor::ui::expedition
