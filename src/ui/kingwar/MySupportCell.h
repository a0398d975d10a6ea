#pragma once

#include "game/records/FlowerRecord.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class PlayerIcon;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// One flower that the player sent: to whom, how the bout went, and the claim of its reward.
class MySupportCell : public CellOf<FlowerRecord> {
 public:
  static constexpr double Width = 604;
  static constexpr double Height = 100;

  const Ref<GameLabel>& text() const { return text_; }
  const Ref<GameButton>& claim() const { return claim_; }
  const std::string& flag() const { return flag_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  void onClaim();

  Ref<DisplayObject> flagImage_;
  std::string flag_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> text_;
  Ref<GameButton> claim_;
};

}  // namespace pelor::ui::kingwar
