#pragma once

#include <vector>

#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
class EffectNumberImage;
class ResourceDB;
class RunItemIcon;
}  // namespace pelor

namespace pelor::ui::expedition {

/// The item of the rift's fifteenth box, spinning in among four decoys drawn for show from the
/// items 300 to 355, with its count rolling beside it. It can be closed once both stand.
class ItemRandom : public SpritePane, public IToopTipIsMove {
 public:
  static constexpr double Width = 280;
  static constexpr double Height = 190;
  static constexpr int Entries = 5;

  explicit ItemRandom(Ref<ResourceDB> res);
  ~ItemRandom() override;

  bool isCanRemove() const override;
  const Ref<RunItemIcon>& reel() const { return reel_; }
  const Ref<EffectNumberImage>& count() const { return count_; }

  /// The won id and four decoys, none twice and none of the three ids left out.
  static std::vector<int> drawIds(int wonId);

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  Ref<ResourceDB> res_;
  Ref<RunItemIcon> reel_;
  Ref<EffectNumberImage> count_;
};

}  // namespace pelor::ui::expedition
