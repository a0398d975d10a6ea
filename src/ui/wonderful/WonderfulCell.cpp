/*
 * Draws one timed event from the face that `faceOf` makes of it, so the cell needs to know none of
 * the record classes. An event may be over when its data arrives or may end later, when the
 * countdown completes; both ways lead to `onEnd`, which puts the closing text in place of the time
 * and draws the corner again if it showed a mark that ending removes.
 */
#include "ui/wonderful/WonderfulCell.h"

#include <algorithm>
#include <array>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/model/activities/TimedEvents.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/wonderful/WonderfulEntries.h"

namespace pelor::ui::wonderful {
namespace {

/// Arena rank, limited gamble, prize wheel, week gift, investment fund, box gacha.
constexpr std::array hotTypes = {7, 10, 12, 13, 15, 17};

}  // namespace

std::string WonderfulCell::getNewkey(const Ref<Object>& entry) {
  return TimedEvents::getNewkey(entry);
}

void WonderfulCell::initialize() {
  setSize(Width, Height);
  addChild({.x = 20, .y = 12, .touchable = false}, Res::getImage("activity/text_bg"));
  addChild({.x = 20, .y = 52, .touchable = false}, Res::getImage("activity/text_bg"));
  name_ = add<GameLabel>({.x = 30, .y = 16, .width = 300, .touchable = false}, "",
                         LabelStyle{.color = kWhite, .size = 18, .filter = FilterType::Outline});
  countdown_ =
      add<GameTimeCtl>({.x = 30, .y = 56, .touchable = false}, "", TimeStyle::HoursAndMinutes,
                       TitleLabelStyle{.size = 16, .filterType = FilterType::Outline});
  countdown_->on(Event::Complete, this, &WonderfulCell::onEnd);
}

void WonderfulCell::commitData() {
  const Ref<Object> entry(data().object());
  if (!entry) return;
  const EntryFace face = faceOf(entry);
  // The cell may be given another entry, so the banner of the one before goes first.
  if (banner_) banner_->dispose();
  banner_ = Res::getImage(face.banner);
  if (banner_) {
    banner_->place({.touchable = false});
    // At the bottom, beneath the text plates and labels that `initialize` has already added.
    addChildAt(banner_, 0);
  }
  name_->setText(face.name);

  // The comparison is strict: an event whose end is this very second still runs. An end time of 0
  // counts as over.
  const bool ended = face.endTime < Common::nowSeconds();
  // Has to come before `onEnd`, which reads `corner_` and would otherwise judge by the previous
  // entry's mark.
  drawCorner(entry, face, ended);
  if (ended) {
    onEnd();
  } else {
    countdown_->endTime(face.endTime);
  }
}

// Complete wins over hot, and hot over new: a running event of type 7 that the player has not seen
// shows hot.
void WonderfulCell::drawCorner(const Ref<Object>& entry, const EntryFace& face, bool ended) {
  if (face.complete) {
    showCorner("activity/complete");
  } else if (!ended && std::ranges::find(hotTypes, face.type) != hotTypes.end()) {
    // An event that has ended, still listed while its results show, is hot no longer.
    showCorner("activity/hot");
  } else if (isNew(entry)) {
    showCorner("activity/new");
  } else {
    showCorner("");
  }
}

void WonderfulCell::showCorner(const std::string& picture) {
  corner_ = picture;
  disposeAndReset(cornerImage_);
  if (!picture.empty()) cornerImage_ = addChild({.touchable = false}, Res::getImage(picture));
}

void WonderfulCell::onEnd() {
  countdown_->stop();
  countdown_->timeLab()->setValue(Lang::ActivityEnd());
  // Neither hot nor new once over: a row that ends while it is shown drops either mark then.
  if (corner_ != "activity/hot" && corner_ != "activity/new") return;
  // Passes true instead of comparing the times again, since at the moment of completion the strict
  // test could still call the event running.
  if (const Ref<Object> entry(data().object()); entry) drawCorner(entry, faceOf(entry), true);
}

}  // namespace pelor::ui::wonderful
