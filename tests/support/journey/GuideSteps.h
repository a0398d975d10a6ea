#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/data/TestSheets.h"
#include "tests/support/journey/GuidedJourney.h"

namespace pelor {
struct SheetHelpData;
}

namespace pelor::sandbox {
struct Character;
}

namespace pelor::test {

/// A guide of the test's own, in place of the world's, followed from the town by a newcomer who
/// starts it afresh: each step's control must be offered by the screen that shows it, and the tap
/// on the pointer must lead on to the next one.
class GuideSteps : public testing::Test, public GuidedJourney {
 protected:
  GuideSteps();

  /// The steps from this one on follow the first level's win, which counts those before as done.
  std::size_t firstAfterTheFirstWin = 1000;

  /// What the player does unguided between two steps; in a fight, go on to the next wave.
  void goOn() override;
  std::function<void()> between;
  /// Looks at each step as it shows, before its pointer is tapped.
  std::function<void(const ui::guide::GuidePane&)> atStep;
  void onStep(const ui::guide::GuidePane& pane) override;

  /// One step for each action, in this order, after those of the opening. A step whose control was
  /// offered before it came due is shown as the one before it is tapped.
  void startGuide(const std::vector<int>& actions,
                  const std::function<void(sandbox::Character&)>& prepare = nullptr);

  /// A veteran, for whom every feature is open, who is set back to the start of these steps once in
  /// town: the controls that the town offered on entry count as passed, and the steps begin with
  /// the controls that are offered afterwards.
  void startVeteranGuide(const std::vector<int>& actions);

  std::vector<SheetHelpData> rowsFor(const std::vector<int>& actions) const;

  /// Opens the town's menu as a player does, without a step.
  void openMenu();

  /// For `startGuide`: the campaign's line-up is set already, so that it is no step of the guide's.
  static void bandStandsReady(sandbox::Character& character);

  /// The ultimates of the opening fight and the town's first summons, done before any of the
  /// test's own, so that no story dialogue comes between them.
  static constexpr int openingSteps = 6;

  /// Follows the guide through all of these steps, with the fights that they lead to, and checks
  /// that each showed in turn.
  void playThrough(const std::vector<int>& steps);

  /// The steps of the test's own that are done.
  int stepsDone() const;

 private:
  std::optional<ReplacedSheet> sheet_;
};

}  // namespace pelor::test
