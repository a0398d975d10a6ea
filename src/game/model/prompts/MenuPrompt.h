#pragma once

namespace pelor {

/// Whether a window holds something for the player: a reward to take, an item to wear, a hero to
/// summon, an unread line. The buttons that open the window then wear a red dot.
///
/// The rules read the model and the sheets as they are at the call, and ask nothing of the
/// server. A record that names a row the sheets lack counts as nothing waiting.
class MenuPrompt {
 public:
  MenuPrompt() = delete;

  /// Evaluates the rule of the window, and remembers the answer for `checkPrompByWindowId`. A
  /// window without a rule has nothing waiting.
  static bool havePromptByWindowId(int windowId);
  /// The last answer that `havePromptByWindowId` gave for the window; false before any.
  static bool checkPrompByWindowId(int windowId);

  /// The rules of the guild and of the achievements, evaluated without being remembered.
  static bool checkGuild();
  static bool checkAchevement();
};

}  // namespace pelor
