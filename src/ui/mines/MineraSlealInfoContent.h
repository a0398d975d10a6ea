#pragma once

#include <vector>

#include "ui/mines/MineralPaneContent.h"

namespace pelor {
class GameLabel;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::mines {

/// The slaves of the own mine: how many serve it, their bonus, and a line for each with its time
/// left, which stays at 00:00 once that has run out.
class MineraSlealInfoContent : public MineralPaneContent {
 public:
  ~MineraSlealInfoContent() override;

  const Ref<TitleLabel>& count() const { return count_; }
  const Ref<TitleLabel>& bonus() const { return bonus_; }
  const std::vector<Ref<GameLabel>>& lines() const { return lines_; }

  /// A slave's line, in markup.
  static std::string lineOf(const std::string& name, int secondsLeft);

 protected:
  void onCreate() override;
  void showMine() override;
  void onFrame() override;

 private:
  Ref<TitleLabel> count_;
  Ref<TitleLabel> bonus_;
  std::vector<Ref<GameLabel>> lines_;
};

}  // namespace pelor::ui::mines
