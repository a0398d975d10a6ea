/*
 * Builds the layer of one guide step from its sheet row and turns a tap on any of its targets into
 * a single `Triggered`. `init` makes the parts anew; after it, `updateSize` places the pointer and
 * `frameControl` lays the frame, in that order, since the frame is measured from the pointer's
 * position.
 */
#include "ui/guide/GuidePane.h"

#include <string>

#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/host/Analytics.h"
#include "ui/guide/GuideActions.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpLabel.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/DesignArea.h"

namespace pelor::ui::guide {

void GuidePane::init(const Row<SheetHelpData>& row) {
  row_ = row;
  actionId_ = row->ActionId;
  arrow_.reset();
  label_.reset();
  tapTarget_.reset();
  disposeChildren();

  addChild(makeBackdrop(0));
  if (!row->Desc.empty()) {
    label_ = add<HelpLabel>({.touchable = true});
    label_->init(row);
  }
  // A step that leads to a person is tapped on the bubble's own pointer. `arrow_` then stays
  // empty, and `updateSize` and `frameControl` do nothing.
  if (npcOf(actionId_)) {
    if (label_) label_->on(Event::Triggered, this, &GuidePane::onTap);
  } else {
    arrow_ = add<HelpArrow>({.visible = false}, row->Direction);
    arrow_->on(Event::Triggered, this, &GuidePane::onTap);
  }
  // Added last, so it lies over the bubble and the pointer and takes their taps too.
  if (tapsAnywhere(actionId_)) {
    tapTarget_ = make<SpriteButton>();
    tapTarget_->addChild(makeBackdrop(0));
    addChild(tapTarget_);
    tapTarget_->on(Event::Triggered, this, &GuidePane::onTap);
  }
}

void GuidePane::updateSize(int x, int y, int width, int height) {
  if (!arrow_) return;
  // The pointer stays hidden while its control still reports the origin. A control of 80 x 40 at
  // (100, 50) puts it at (140, 70).
  if (x > 0 || y > 0) arrow_->setVisible(true);
  arrow_->setPosition(x + width / 2.0, y + height / 2.0);
}

void GuidePane::frameControl(const Rect& onScreen) {
  if (!arrow_ || !arrow_->framesItsControl()) return;
  const Point topLeft = arrow_->globalToLocal({onScreen.x, onScreen.y});
  const Point bottomRight = arrow_->globalToLocal({onScreen.right(), onScreen.bottom()});
  arrow_->frame({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
}

void GuidePane::onTap() {
  // The step that was tapped is the one reported, even when the next one follows on this pane.
  const Ref<GuidePane> self(this);
  const int stepId = row_ ? row_->ID : 0;
  // Remembered before the dispatch, because a listener may call `init` for the next step and so
  // replace `tapTarget_`. Only a target that is still the current one is removed below.
  const auto tapped = tapTarget_;
  dispatch(Event::Triggered);
  // The analytics service's own event and key, by which its reports are kept: no player sees them,
  // and they stay as the service knows them.
  if (const auto analytics = Global::analytics())
    analytics->customEvent("任务", {{"新手引导", std::to_string(stepId)}});
  if (tapped && tapped == tapTarget_) {
    tapTarget_.reset();
    removeChild(tapped);
    tapped->dispose();
  }
}

void GuidePane::onRemovedFromStage() {
  Sprite::onRemovedFromStage();
  // The pointer and bubble end with the stage; a pane shown again needs a new `init` to have them.
  if (const auto arrow = std::exchange(arrow_, nullptr)) {
    arrow->removeFromParent();
    arrow->dispose();
  }
  if (const auto label = std::exchange(label_, nullptr)) {
    label->removeFromParent();
    label->dispose();
  }
}

void GuidePane::onDispose() {
  arrow_.reset();
  label_.reset();
  tapTarget_.reset();
  Sprite::onDispose();
}

}  // namespace pelor::ui::guide
