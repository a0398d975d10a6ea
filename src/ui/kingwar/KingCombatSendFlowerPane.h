#pragma once

#include <array>

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class GameImageButton;
class KingCombatPlayerData;
class KingsWarCombatPlayerDB;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// Where the player sends a flower to one champion of a pair before their bouts, with each
/// champion's avatar and flowers. It asks for the counts at opening and writes them into the
/// bracket's records; while a flower is on its way, and once the pair is backed, both buttons stay
/// off. The server decides whether the stage still takes flowers.
class KingCombatSendFlowerPane : public Sprite {
 public:
  static constexpr double Width = 800;
  static constexpr double Height = 450;

  explicit KingCombatSendFlowerPane(Ref<KingCombatPlayerData> pair);
  ~KingCombatSendFlowerPane() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const std::array<Ref<TitleLabel>, 2>& counts() const { return counts_; }
  const std::array<Ref<GameButton>, 2>& flowerButtons() const { return buttons_; }
  const Ref<GameImageButton>& closeButton() const { return close_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void refresh();
  void send(const Ref<KingsWarCombatPlayerDB>& champion);

  Ref<KingCombatPlayerData> pair_;
  std::array<Ref<TitleLabel>, 2> counts_;
  std::array<Ref<GameButton>, 2> buttons_;
  Ref<GameImageButton> close_;
};

}  // namespace pelor::ui::kingwar
