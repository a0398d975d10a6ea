#pragma once

#include <string>

#include "engine/runtime/Timer.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class BugReport;
class GameButton;
class GameLabel;
class TextInput;
}  // namespace pelor

namespace pelor::ui::accounts {

/// Seconds until the next bug report may go, from `Common::now` and the time of the last one: 60
/// right after a report, 0 without one. A clock set back since keeps it within 0 to 60.
int bugCoolDown(double nowMillis, std::optional<double> lastSentMillis);

/// A form for a bug report of 6 to 200 characters, at most one a minute. The minute runs from the
/// last report that the service took in, also across openings of the window.
///
/// A report that fails to arrive keeps its text and gives the button back, to be sent again. One is
/// on its way at a time: a window opened again meanwhile keeps its button off until the answer,
/// which it takes as its own, with the report's text when it failed and nothing has been written
/// in this window.
class BugLayer : public GameWindows {
 public:
  static constexpr int shortest = 6;
  static constexpr std::size_t longest = 200;
  static constexpr int coolDownSeconds = 60;

  const Ref<TextInput>& input() const { return input_; }
  const Ref<GameButton>& sendButton() const { return send_; }
  const Ref<GameLabel>& coolDownLine() const { return coolDown_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onFocus();
  void onTextChange();
  void send();
  void onSent(int result);
  /// Shows the seconds left, or ends the wait.
  void tick();
  void startCoolDown();

  Ref<TextInput> input_;
  Ref<GameButton> send_;
  Ref<GameLabel> coolDown_;
  Ref<BugReport> report_;
  Timer timer_;
  std::string accepted_;
  /// The input still holds the prompt, which the first focus takes away.
  bool showsPrompt_ = true;
  /// Guards against the text that `onTextChange` sets back.
  bool isRestoring_ = false;
};

}  // namespace pelor::ui::accounts
