#pragma once

#include "game/records/PlayerNameDB.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::ui::chat {

/// A recent private partner in the partner chooser: the name in gold on a dark band. It reports
/// `Triggered` when tapped.
class TriggeredLable : public SpriteButton {
 public:
  static constexpr double rowWidth = 260;
  static constexpr double rowHeight = 30;

  explicit TriggeredLable(Ref<PlayerNameDB> partner) : partner_(std::move(partner)) {}

  const Ref<PlayerNameDB>& partner() const { return partner_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<PlayerNameDB> partner_;
};

}  // namespace pelor::ui::chat
