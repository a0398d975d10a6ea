#pragma once

#include "game/records/GuildRechargeDB.h"
#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class Image;
class PlayerIcon;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// One gift bag: who bought it, its kind and the time it has left, counted down twice a second
/// for as long as the row shows it.
class GuildRechargeCell : public CellOf<GuildRechargeDB> {
 public:
  static constexpr double Width = 640;
  static constexpr double Height = 70;

  /// The title of a bag of that kind; the empty text for a kind that has none.
  static std::string bagTitle(int kind);

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void tick();

  Ref<PlayerIcon> head_;
  Ref<GameLabel> buyer_;
  Ref<Image> bag_;
  Ref<GameLabel> bagName_;
  Ref<TitleLabel> left_;
  Ticker ticker_;
};

}  // namespace pelor::ui::guild
