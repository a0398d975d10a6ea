#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "game/data/Row.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
struct SheetDramaData;
}

namespace pelor::ui::guide {

class DramaScene;

/// Plays one story dialogue, row after row, from when it is put on the stage, and calls back when
/// the last row is done. It stays on the screen until its caller takes it off. Everything in it
/// runs on the main juggler, so that it plays on while a fight is held.
class DramaLayer : public SpriteButton {
 public:
  DramaLayer(int dramaId, Callback<void()> complete);

  int dramaId() const { return dramaId_; }
  const Ref<DramaScene>& scene() const { return scene_; }
  bool isComplete() const { return isComplete_; }

 protected:
  void onCreate() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void playNext();

  int dramaId_;
  Callback<void()> complete_;
  std::vector<Row<SheetDramaData>> rows_;
  std::size_t next_ = 0;
  Ref<DramaScene> scene_;
  bool isComplete_ = false;
};

}  // namespace pelor::ui::guide
