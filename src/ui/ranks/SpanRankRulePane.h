#pragma once

#include <string>

#include "game/model/common/RecordLists.h"
#include "game/records/IntInt.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameLabel;
class ScrollContainer;
}  // namespace pelor

namespace pelor::ui::ranks {

/// The rules of the cross-server ranking: a line for each way of scoring that gives points, in
/// the order of the table, numbered from 1. A kind without points, or without a rule text, has no
/// line and no number.
std::string spanRankRules(const RecordList<IntInt>& scores);

/// The rules of the cross-server ranking, 560 by 350, as a tooltip: the ranking's score table as
/// `spanRankRules` writes it, wrapped and scrolling beneath the title.
class SpanRankRulePane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 350;

  SpanRankRulePane();
  ~SpanRankRulePane() override;

  const Ref<GameLabel>& body() const { return body_; }

 protected:
  void onCreate() override;

 private:
  Ref<ScrollContainer> area_;
  Ref<GameLabel> body_;
};

}  // namespace pelor::ui::ranks
