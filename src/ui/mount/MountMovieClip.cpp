/*
 * Shows one mount level at a time, with its name, an animated model and two arrows that step to
 * the neighbouring levels. The owner and the arrows both go through upmountLevel, which records
 * the level, updates the texts, has load request packs not asked for before, and has drawModel
 * draw from what has already arrived. When packs come later, the load callback draws again if no
 * model stands yet. Drawing follows mountLevel_ as it is at that moment, not the level that
 * started the load.
 */
#include "ui/mount/MountMovieClip.h"

#include <string>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Lang.h"
#include "game/data/common/MountPacks.h"
#include "game/data/sheets/SheetMountData.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::mount {
namespace {

// The point where the mount stands: x 150, y 235. The shadow, 160 by 44, is placed from (70, 213)
// so that its centre falls exactly here.
constexpr Point anchor = {MountMovieClip::Width / 2, 235};
constexpr int smallFromLevel = 13;
constexpr double smallScale = 0.7;
constexpr double flashSeconds = 1;

std::string packKeyOf(int level) {
  return "mountMC_" + std::to_string(level);
}

}  // namespace

MountMovieClip::~MountMovieClip() = default;

void MountMovieClip::onCreate() {
  SpritePane::onCreate();
  addChild({.x = anchor.x - 80, .y = anchor.y - 22, .width = 160, .height = 44, .touchable = false},
           Res::getImage("images/player_shadow"));
  modelLayer_ = add<Sprite>({.x = anchor.x, .y = anchor.y, .touchable = false});
  name_ = add<GameLabel>({.y = 8, .width = Width}, "",
                         LabelStyle{.color = kWhite, .size = 18, .align = TextAlign::Center});
  firstLevelDesc_ =
      add<GameLabel>({.x = 20, .y = anchor.y + 24, .width = Width - 40}, Lang::Mount_Desc3(),
                     LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                .size = AssetsPack::lable_size3,
                                .align = TextAlign::Center,
                                .wrap = true});
  firstLevelDesc_->setVisible(false);

  left_ = add<GameImageButton>({.x = 6, .y = 120});
  left_->setUrl("level/leftpage");
  left_->on(Event::Triggered, this, [this] { upmountLevel(mountLevel_ - 1, false); });
  right_ = add<GameImageButton>({.x = Width - 6, .y = 120});
  right_->setUrl("level/leftpage");
  // Mirrors the left arrow's picture. The flipped button reaches leftwards from x 294, which
  // leaves the same margin of 6 as on the other side.
  right_->setScaleX(-1);
  right_->on(Event::Triggered, this, [this] { upmountLevel(mountLevel_ + 1, false); });
}

void MountMovieClip::upmountLevel(int level, bool followsPlayer) {
  if (level == mountLevel_) return;
  // Read before mountLevel_ is overwritten: the initial -1 means that nothing was shown yet, and
  // the first level must appear without a flash.
  const bool wasShowing = mountLevel_ >= 0;
  mountLevel_ = level;
  // An arrow works only while the sheet has a row for the level it leads to, so browsing stops at
  // the ends of the sheet.
  left_->setEnabled(static_cast<bool>(SheetMountData::findByPK(wrappingSubtract(level, 1))));
  right_->setEnabled(static_cast<bool>(SheetMountData::findByPK(wrappingAdd(level, 1))));
  const auto row = SheetMountData::findByPK(level);
  name_->setText(row ? row->Name : std::string());
  firstLevelDesc_->setVisible(level == 1);
  load(level);
  drawModel();
  if (followsPlayer && wasShowing) flash();
}

void MountMovieClip::load(int level) {
  const bool needsCommon = !commonPack_ && !isCommonRequested_;
  const bool needsOwn = hasOwnMountPack(level) && !requested_.contains(level);
  if (!needsCommon && !needsOwn) return;
  const auto group = Res::createGroup();
  if (needsCommon) {
    // Set when the request is made, not when it is answered, so switching levels during the load
    // does not ask twice. It stays set after a failure, so a failed pack is not requested again.
    isCommonRequested_ = true;
    group->loadAnimPack("role/dlr", "mc");
  }
  if (needsOwn) {
    requested_.insert(level);
    group->loadAnimPack(mountPackOf(level), packKeyOf(level));
  }
  group->start({this, [this, level](const Ref<ResLoadingGroup>& loaded) {
                  // A pack that failed leaves its levels without a model; the others draw.
                  if (auto pack = loaded->getAnimationPack("mc")) commonPack_ = std::move(pack);
                  if (auto pack = loaded->getAnimationPack(packKeyOf(level)))
                    ownPacks_[level] = std::move(pack);
                  // The level shown may have changed meanwhile; it draws if these packs serve it.
                  if (!model_) drawModel();
                }});
}

void MountMovieClip::drawModel() {
  modelLayer_->disposeChildren();
  model_.reset();
  overlay_.reset();
  Ref<AnimationPack> pack = commonPack_;
  // A level with its own pack never falls back to the common one; it stays empty until its own has
  // arrived.
  if (hasOwnMountPack(mountLevel_)) {
    const auto own = ownPacks_.find(mountLevel_);
    pack = own != ownPacks_.end() ? own->second : nullptr;
  }
  if (!pack) return;
  // Level 7, for example, uses the clips M_7_Stand and M_7_Stand_Overlay. Without the first
  // nothing is drawn; the second may be absent.
  const std::string symbol = "M_" + std::to_string(mountLevel_) + "_Stand";
  model_ = pack->createAnimation(symbol);
  if (!model_) return;
  overlay_ = pack->createAnimation(symbol + "_Overlay");
  // Level 12 is drawn at full size, level 13 and above at 0.7.
  const double scale = mountLevel_ >= smallFromLevel ? smallScale : 1;
  for (const auto& clip : {model_, overlay_}) {
    if (!clip) continue;
    clip->setScale(scale);
    clip->setTouchable(false);
    modelLayer_->addChild(clip);
    juggler().add(clip);
  }
}

void MountMovieClip::playAm() {
  modelLayer_->addChild(playOnce("ui/shenjie", "shenjie"));
}

void MountMovieClip::flash() {
  // A flash still fading is replaced, so two quick level changes do not stack two white quads.
  if (flash_) flash_->dispose();
  flash_ = add<Quad>({.x = 0, .y = 36, .touchable = false}, Width, Height - 60, kWhite);
  juggler().tween(flash_, flashSeconds).fadeTo(0).onComplete({flash_, [quad = flash_.get()] {
                                                                quad->dispose();
                                                              }});
}

}  // namespace pelor::ui::mount
