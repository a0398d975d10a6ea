#pragma once

#include <vector>

#include "ui/toolkit/lists/MoveSprite.h"

namespace pelor::ui::gamble {

class GamebleDate;
class GamebleParterCell;

/// The chooser: one card for each gamble type that the player may use, the VIP gamble from VIP
/// level 10 on. A card's tap asks to turn to that type's page.
class TypeListCotent : public MoveSprite {
 public:
  static constexpr int vipGambleLevel = 10;

  const std::vector<Ref<GamebleParterCell>>& cards() const { return cards_; }

 protected:
  void init() override;
  void onDispose() override;

 private:
  void onChosen(const Ref<GamebleDate>& model);

  std::vector<Ref<GamebleParterCell>> cards_;
};

}  // namespace pelor::ui::gamble
