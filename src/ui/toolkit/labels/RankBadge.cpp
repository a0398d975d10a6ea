#include "ui/toolkit/labels/RankBadge.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {
namespace {

constexpr int lastMedal = 3;

}  // namespace

RankBadge::~RankBadge() = default;

void RankBadge::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
}

void RankBadge::setRank(int rank) {
  if (rank == rank_ && (medal_ || digits_)) return;
  rank_ = rank;
  show();
}

void RankBadge::show() {
  disposeAndReset(medal_);
  disposeAndReset(digits_);
  picture_.clear();
  if (rank_ > lastMedal) {
    // At their scale the digits' row is as wide as the badge, and they are centred in that row.
    digits_ = add<ImageNumbers>({.width = Width / style_.scale, .scale = style_.scale},
                                style_.glyphSet, style_.gap);
    digits_->center();
    digits_->setNum(rank_);
    // The glyphs have a height once their pictures have loaded.
    digits_->on(Event::Resize, this,
                [this] { digits_->setY((style_.height - digits_->height() * style_.scale) / 2); });
    return;
  }
  if (rank_ <= 0 && !style_.offList) return;
  picture_ = "images/rank_" + std::to_string(rank_ > 0 ? rank_ : 0);
  medal_ = addChild({}, Res::getImage(picture_));
}

void RankBadge::onDispose() {
  medal_ = nullptr;
  digits_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor
