#include "ui/life/LifeGameble.h"

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "ui/life/LifeGambleData.h"
#include "ui/life/LifeGamblePages.h"
#include "ui/toolkit/common/DisplayHelpers.h"

namespace pelor::ui::life {
namespace {

constexpr double backgroundWidth = 800;
constexpr double backgroundHeight = 605;

}  // namespace

LifeGameble::LifeGameble() : GameWindows(800, Enums::fullHeight) {}

LifeGameble::~LifeGameble() = default;

Ref<LifeDetailsContent> LifeGameble::detailPage() const {
  return refCast<LifeDetailsContent>(page_);
}

void LifeGameble::initialize() {
  background_ = addChild({.x = (width() - backgroundWidth) / 2,
                          .y = (height() - backgroundHeight) / 2,
                          .width = backgroundWidth,
                          .height = backgroundHeight,
                          .touchable = false},
                         Common::gameImage("life/lifegameble_bg"));
  load_.pack("ui/lifegameble", {this, &LifeGameble::onPackLoaded});
}

void LifeGameble::onPackLoaded(const Ref<AnimationPack>& pack) {
  pack_ = pack;
  page_ = makePage(TypeList);
  addChild(page_);
}

Ref<MoveSprite> LifeGameble::makePage(int kind) {
  Ref<MoveSprite> page;
  if (kind == Details) {
    page = make<LifeDetailsContent>(chosen_, Callback<void(bool)>(this, [this](bool visible) {
                                      setCloseButtonVisible(visible);
                                    }));
  } else {
    page = make<LifeTypeListContent>();
  }
  page->amk = pack_;
  page->pageHandler = {this, &LifeGameble::triggeredHandler};
  page->setY((height() - MoveSprite::Height) / 2);
  return page;
}

void LifeGameble::triggeredHandler(const Ref<Object>& chosen) {
  const auto date = refCast<LifeGambleDate>(chosen);
  if (incoming_ || !page_) return;
  Ref<MoveSprite> next;
  if (kind_ == TypeList && date) {
    chosen_ = date;
    kind_ = Details;
    next = makePage(Details);
    next->updateState(MoveSprite::Width, 0);
    page_->playAm(-100, 0);
  } else if (kind_ == Details && !date) {
    if (const auto details = detailPage(); details && details->isLocked()) return;
    chosen_ = nullptr;
    kind_ = TypeList;
    next = makePage(TypeList);
    next->updateState(-100, 0);
    page_->playAm(100, 0);
  } else {
    return;
  }
  next->moveOver = {this, &LifeGameble::moveOver};
  incoming_ = next;
  // Just above the background.
  addChildAt(next, childIndex(background_) + 1);
  next->playAm(0, 1);
}

void LifeGameble::moveOver(const Ref<MoveSprite>& page) {
  if (page != incoming_) return;
  if (page_) page_->dispose();
  incoming_ = nullptr;
  page->setAlpha(1);
  page->moveOver = nullptr;
  page_ = page;
}

std::optional<KeptBy> LifeGameble::keptFor() const {
  for (const auto& page : {page_, incoming_}) {
    const auto details = refCast<LifeDetailsContent>(page);
    if (details && details->isLocked()) return KeptBy::Reveal;
  }
  return std::nullopt;
}

void LifeGameble::onDispose() {
  load_.cancel();
  pack_ = nullptr;
  page_ = nullptr;
  incoming_ = nullptr;
  chosen_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::life
