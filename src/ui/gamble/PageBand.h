#pragma once

namespace pelor {
class AnimationPack;
class Sprite;
}  // namespace pelor

namespace pelor::ui::gamble {

/// The band behind a gamble's page, 780 x 394 from (10, 52) of `page`, from the gamble pack. It
/// hides whatever lies behind the window.
void addPageGround(Sprite& page, AnimationPack& pack);

/// The band, and the rule that parts the page's card from its texts.
void addPageBand(Sprite& page, AnimationPack& pack);

}  // namespace pelor::ui::gamble
