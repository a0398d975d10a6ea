/*
 * Holds the table of supply foods and draws one of them as a column with a picture, the power
 * gained and either a price strip or an open button. The constructor fixes the food, `onCreate`
 * builds both the strip and the button, and `update` shows exactly one of them by asking
 * `isAvailable`. Only the cake's answer changes with time, through the guild's supply end time.
 */
#include "ui/guild/GuildGiveItemPane.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr Rgb priceShadow = 0x8D0000;
constexpr double priceShadowAlpha = 0.85;

/// A shadow under the price, dark red in the middle and fading out towards both ends.
Ref<Sprite> priceShadowBar(double width, double height) {
  auto bar = make<Sprite>();
  // Two quads side by side, each half the width: a bar of 140 has them at 0 and 70.
  for (const int half : {0, 1}) {
    const auto quad = bar->addChild({.x = half * width / 2, .touchable = false},
                                    make<Quad>(width / 2, height, priceShadow));
    // Corners 0 and 2 are the left ones: the outer side of each half fades to nothing.
    for (const int corner : {0, 1, 2, 3}) {
      const bool left = corner % 2 == 0;
      // Alpha is 0 where the corner's side matches the half's outer side. In half 0 those are the
      // left corners, 0 and 2; in half 1 `left` must be false, so they are 1 and 3. The inner
      // corners keep 0.85, and the halves meet without a seam.
      quad->setVertexAlpha(corner, left == (half == 0) ? 0 : priceShadowAlpha);
    }
  }
  return bar;
}

}  // namespace

SupplyFood supplyFood(int type) {
  switch (type) {
    case 1:
      return {1, Lang::Magic_Snacks(), Enums::eResourceType_Money, 30000, 35};
    case GuildGiveItemPane::CakeType:
      return {GuildGiveItemPane::CakeType, Lang::Magic_Cake1(), Enums::eResourceType_Gold, 50, 120};
    default:
      // The returned type is 0 whatever was asked: type 7 becomes the crystal in full, and the
      // pane then loads picture 0 as well.
      return {0, Lang::Magic_Crystal(), Enums::eResourceType_Money, 10000, 15};
  }
}

bool isCakeOpen() {
  // Compared afresh on each call; at the very second of the end time the difference is 0 and the
  // cake is closed.
  return Global::dataMgr()->GuildSupplyEndTime - Common::nowSeconds() > 0;
}

GuildGiveItemPane::GuildGiveItemPane(int type)
    : SpritePane(Width, Height), food_(supplyFood(type)) {}

GuildGiveItemPane::~GuildGiveItemPane() = default;

bool GuildGiveItemPane::isAvailable() const {
  return food_.type != CakeType || isCakeOpen();
}

void GuildGiveItemPane::onCreate() {
  SpritePane::onCreate();
  picture_ = add<GameImageButton>({.x = (Width - 120) / 2, .y = 0, .width = 120, .height = 120});
  picture_->setUrl("guild/" + std::to_string(food_.type));
  add<GameLabel>({.x = 0, .y = 128, .width = Width, .touchable = false},
                 Lang::Gain_Power() + std::to_string(food_.power),
                 LabelStyle{.color = green, .size = 16, .align = TextAlign::Center});
  // The price on its strip reads as a button, and buys as the picture does.
  priceButton_ = add<SpriteButton>({.x = 15, .y = 158, .width = Width - 30, .height = 32});
  // Fully transparent, it spans the whole strip and is the one child here not marked untouchable;
  // the shadow and the price let touches through.
  priceButton_->addChild({.alpha = 0}, make<Quad>(Width - 30, 32));
  priceButton_->addChild({.touchable = false}, priceShadowBar(Width - 30, 32));
  price_ = priceButton_->add<ResIconLabel>(
      {.y = 2, .touchable = false}, ResourceAmount{.type = food_.currency, .count = food_.price});
  price_->setWidth(Width - 30);
  open_ = add<GameButton>({.x = (Width - 100) / 2, .y = 156}, Lang::Open());
  // Comes last because it uses both the strip and the open button, which must exist by then.
  update();
}

void GuildGiveItemPane::update() {
  const bool available = isAvailable();
  // Within this class only `onCreate` calls this, so the owner has to call it again when the cake
  // opens or runs out.
  priceButton_->setVisible(available);
  open_->setVisible(!available);
}

}  // namespace pelor::ui::guild
