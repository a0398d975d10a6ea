/*
 * Plays the rows of one story dialogue in turn: each Complete event from the scene brings playNext
 * back for the next row, and after the last one the completion callback runs.
 */
#include "ui/guide/DramaLayer.h"

#include "engine/base/Trace.h"
#include "engine/display/Quad.h"
#include "game/data/sheets/SheetDramaData.h"
#include "ui/guide/DramaScene.h"
#include "ui/toolkit/common/DesignArea.h"

namespace pelor::ui::guide {

DramaLayer::DramaLayer(int dramaId, Callback<void()> complete)
    : dramaId_(dramaId), complete_(std::move(complete)) {
  for (const auto& row : SheetDramaData::findByID(dramaId)) rows_.push_back(row);
}

void DramaLayer::onCreate() {
  SpriteButton::onCreate();
  setSize(designArea().width, designArea().height);
}

void DramaLayer::onAddedToStage() {
  SpriteButton::onAddedToStage();
  // Being put on the stage again neither builds a second scene nor skips a row.
  if (scene_ || isComplete_) return;
  scene_ = add<DramaScene>();
  scene_->on(Event::Complete, this, &DramaLayer::playNext);
  if (rows_.empty()) trace("Story dialogue {} has no rows", dramaId_);
  playNext();
}

void DramaLayer::playNext() {
  if (isComplete_ || isDisposed()) return;
  if (next_ < rows_.size()) return scene_->update(rows_[next_++]);
  // Without rows, too: a fight that waits for the dialogue must go on.
  isComplete_ = true;
  // Emptied before it is called, so the callback cannot run twice, even if it leads back here.
  if (const auto complete = std::exchange(complete_, {})) complete();
}

void DramaLayer::onDispose() {
  complete_.reset();
  disposeAndReset(scene_);
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::guide
