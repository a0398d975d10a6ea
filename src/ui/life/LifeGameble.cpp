/*
 * Loads the picture pack, shows the card page and slides between it and the gamble page. Both
 * pages report to one handler, which reads the direction from the current kind and from whether a
 * type came along: with one the cards lead to its gamble page, without one the gamble page leads
 * back. The chosen type is stored before the page is made, because makePage takes it from there.
 */
#include "ui/life/LifeGameble.h"

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "ui/life/LifeGambleData.h"
#include "ui/life/LifeGamblePages.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/lists/PageTurn.h"

namespace pelor::ui::life {
namespace {

constexpr double backgroundWidth = 800;
constexpr double backgroundHeight = 605;

}  // namespace

LifeGameble::LifeGameble() : GameWindows(800, Enums::fullHeight), pages_(make<PageTurn>()) {}

LifeGameble::~LifeGameble() = default;

const Ref<MoveSprite>& LifeGameble::page() const {
  return pages_->page();
}

Ref<LifeDetailsContent> LifeGameble::detailPage() const {
  // Null while the card page shows.
  return refCast<LifeDetailsContent>(page());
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
  // The first page waits for the pack, as its cards take their pictures from it while being built.
  pages_->show(addChild({}, makePage(TypeList)));
}

Ref<MoveSprite> LifeGameble::makePage(int kind) {
  Ref<MoveSprite> page;
  if (kind == Details) {
    // Lets the page hide the close button while it is locked and bring it back afterwards.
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
  // Ignores a request while another page is still coming in, so turns never overlap.
  if (pages_->incoming() || !page()) return;
  // Just above the background.
  const int place = childIndex(background_) + 1;
  if (kind_ == TypeList && date) {
    chosen_ = date;
    kind_ = Details;
    pages_->turn(*this, makePage(Details), true, place);
  } else if (kind_ == Details && !date) {
    // A locked page cannot be left, whatever way the request came.
    if (const auto details = detailPage(); details && details->isLocked()) return;
    chosen_ = nullptr;
    kind_ = TypeList;
    pages_->turn(*this, makePage(TypeList), false, place);
  }
}

std::optional<KeptBy> LifeGameble::keptFor() const {
  // During a turn the gamble page may be the one leaving or the one arriving, so both are asked.
  for (const auto& page : {pages_->page(), pages_->incoming()}) {
    const auto details = refCast<LifeDetailsContent>(page);
    if (details && details->isLocked()) return KeptBy::Reveal;
  }
  return std::nullopt;
}

void LifeGameble::onDispose() {
  // Cancelled first, so that a pack arriving late builds no page in a closed window.
  load_.cancel();
  pack_ = nullptr;
  pages_->dispose();
  chosen_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::life
