#pragma once

#include <string>

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {

class GameLabel;
class ScrollContainer;

/// What a `RulePane` says: the texts of a mode's rules.
struct RuleTexts {
  std::string title;
  std::string heading;
  std::string body;
  /// Whether the body is markup; otherwise it is shown as it reads.
  bool html = false;
};

/// The rules of a mode, popped up modal by its rules button: a `DialogFrame` of 560 by 410, or of
/// the height given, with a scrolling area under the title that holds a yellow heading and the
/// body, wrapped to the pane's width less 80.
///
///     Global::windowMgr()->popUp(make<RulePane>(RuleTexts{
///         Lang::Arena_Rules(), Lang::Climb_titleRules(), Lang::Climb_Rules()}));
class RulePane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;
  static constexpr double AreaHeight = 366;

  explicit RulePane(RuleTexts texts, double height = Height);
  ~RulePane() override;

  const Ref<ScrollContainer>& area() const { return area_; }
  const Ref<GameLabel>& body() const { return body_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  RuleTexts texts_;
  Ref<ScrollContainer> area_;
  Ref<GameLabel> body_;
};

}  // namespace pelor
