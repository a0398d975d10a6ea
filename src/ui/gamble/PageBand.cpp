#include "ui/gamble/PageBand.h"

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"

namespace pelor::ui::gamble {
namespace {

constexpr double bandX = 10;
constexpr double bandY = 52;
constexpr double bandWidth = 780;
constexpr double bandHeight = 394;
constexpr double ruleX = 300;
constexpr double ruleY = 24;

}  // namespace

void addPageGround(Sprite& page, AnimationPack& pack) {
  // The band stretches only across, so that it stays as drawn at its own height.
  page.addChild(
      {.x = bandX, .y = bandY, .width = bandWidth, .height = bandHeight, .touchable = false},
      pack.createScale9Image("page_band"));
}

void addPageBand(Sprite& page, AnimationPack& pack) {
  addPageGround(page, pack);
  page.addChild({.x = bandX + ruleX, .y = bandY + ruleY, .touchable = false},
                pack.createImage("page_rule"));
}

}  // namespace pelor::ui::gamble
