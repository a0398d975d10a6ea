#pragma once

#include <vector>

#include "ui/toolkit/lists/MoveSprite.h"

namespace pelor::ui::market {

class BackMarketDate;
class BalckMarketCell;

/// The black market's list page: the three offers side by side. A tap on one still for sale asks
/// to turn to its page, unless the page slides.
class TypeListCotent : public MoveSprite {
 public:
  const std::vector<Ref<BalckMarketCell>>& cards() const { return cards_; }

 protected:
  void init() override;
  void onDispose() override;

 private:
  void onChosen(const Ref<BackMarketDate>& offer);

  std::vector<Ref<BalckMarketCell>> cards_;
};

}  // namespace pelor::ui::market
