/*
 * Draws a chapter's page in three stacked layers: bands, map picture and flags. Each commit clears
 * what belongs to the previous chapter, starts loading the new picture and sets the flags at once,
 * without waiting for it. The bands depend on the kind of list alone and are rebuilt when that
 * changes. The last step of a commit points the arrow at one of the new flags, if one qualifies.
 */
#include "ui/level/LevelCell.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "ui/level/LevelDescPane.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor::ui::level {
namespace {

constexpr int normalPage = 1;
constexpr double arrowRise = 30;
constexpr int guideNextLevel = 14;
constexpr int guideFirstElite = 118;

}  // namespace

void LevelCell::initialize() {
  setSize(PageWidth, PageHeight);
  // The order of these three sets the stacking: a picture that loads late still lands beneath
  // flags that are already there.
  bands_ = add<Sprite>({.touchable = false});
  picture_ = add<Sprite>({.touchable = false});
  flagLayer_ = add<Sprite>();
}

PageArg LevelCell::pageArg() const {
  const auto list = owner();
  // Without an owner or an argument the page falls back to kind 1 and empty window data.
  return list ? list->arg().valueOr(PageArg{}) : PageArg{};
}

void LevelCell::commitData() {
  const PageArg arg = pageArg();
  // `kind_` starts at 0, which is neither list's kind, so the first commit builds the bands.
  if (kind_ != arg.kind) {
    // The bands belong to the page object, and to the kind of list that it serves.
    kind_ = arg.kind;
    bands_->disposeChildren();
    const std::string kind = std::to_string(kind_);
    bands_->addChild({}, Res::getImage("level/map" + kind));
    bands_->addChild({}, Res::getImage("level/top" + kind));
    bands_->addChild({.y = PageHeight - 60}, Res::getImage("level/bottom" + kind));
  }
  // Comes before the test for a chapter, so that a page left without one shows no remains of the
  // last.
  clear();
  const auto chapter = item();
  if (!chapter) return;
  load_.image("level/map/" + std::to_string(chapter->ID),
              {this, [this](const Ref<Texture>& art) {
                 // Centred on the page: art 900 wide goes to x -50 and overhangs evenly on both
                 // sides.
                 const auto image = picture_->add<Image>(art);
                 image->setPosition((PageWidth - image->width()) / 2,
                                    (PageHeight - image->height()) / 2);
               }});
  addFlags(arg);
}

void LevelCell::clear() {
  // Cancelled first, or the previous chapter's picture could still arrive and be added to this
  // page.
  load_.cancel();
  picture_->disposeChildren();
  flagLayer_->disposeChildren();
  flags_.clear();
  arrowTarget_ = nullptr;
  arrow_ = nullptr;
}

void LevelCell::addFlags(const PageArg& arg) {
  // The rows are those of the normal levels on either kind of page; the elite page finds its
  // levels through each row's `EliteLevelId`.
  const auto levels =
      SheetDungeonLevelData::findByType_DungeonId(Enums::DungeonLevelType_Normal, item()->ID);
  const auto progress = Global::normalMgr();
  const int pointed = LevelLayer::playAnimationID;
  bool chosenByRule = false;
  bool chosenById = false;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto level = levels[i];
    const auto config = SheetLevelConfigData::findByPK(level->ID);
    // A level without a config row has no position, so it gets no flag.
    if (!config) continue;
    const auto flag =
        flagLayer_->add<LevelFlagPane>({.x = config->PosX, .y = config->PosY}, arg.kind);
    flag->init(level->ID, config, i + 1 == levels.size());
    // The handler belongs to the flag itself, so a strong reference in it would keep the flag
    // alive in a cycle. The window data is read at the tap, not when the flag is made.
    flag->on(Event::Triggered, this, [this, flag = Weak<LevelFlagPane>(flag)] {
      const Ref<LevelFlagPane> tapped = flag.lock();
      if (tapped && tapped->canCombat()) LevelDescPane::show(tapped->level(), pageArg().windowData);
    });
    flags_.push_back(flag);

    const int shown = arg.kind == normalPage ? level->ID : config->EliteLevelId;
    // A level named by `playAnimationID` takes the arrow even from a flag that the rule below
    // chose earlier in the loop. Without such a match, the arrow goes to the first level that is
    // open and not yet passed; an id of 0 or less never qualifies.
    if (pointed != 0 && shown == pointed) {
      arrowTarget_ = flag;
      chosenById = true;
    } else if (!chosenById && !chosenByRule && shown > 0 && progress->isLevelOpened(shown) &&
               !progress->isPassedLevel(shown)) {
      arrowTarget_ = flag;
      chosenByRule = true;
      offerToGuide(flag, {guideNextLevel});
    }
    if (flag->level() == NormalLevelManager::FirstEliteLevelId) {
      offerToGuide(flag, {guideFirstElite});
    }
  }
  // Done after the loop, so the arrow is added above all the flags.
  if (arrowTarget_) pointArrowAt(arrowTarget_);
}

void LevelCell::pointArrowAt(const Ref<LevelFlagPane>& flag) {
  arrow_ = flagLayer_->addChild({.x = flag->x(), .y = flag->y() - arrowRise, .touchable = false},
                                Res::getMovieClip("ui/jiantou", "jiantou"));
  juggler().add(arrow_);
}

void LevelCell::onDispose() {
  // The load's callback adds to `picture_`, so it is stopped before the base class disposes of the
  // page.
  load_.cancel();
  RowOf::onDispose();
}

}  // namespace pelor::ui::level
