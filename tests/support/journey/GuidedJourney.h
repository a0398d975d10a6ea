#pragma once

#include <functional>
#include <vector>

#include "tests/support/journey/Journey.h"

namespace pelor::ui::guide {
class GuidePane;
class HelpManager;
}  // namespace pelor::ui::guide

namespace pelor::test {

/// A newcomer who follows the guide as a player would, against a sandbox that introduces the game.
class GuidedJourney : public Journey {
 public:
  explicit GuidedJourney(int height = 450);

  Ref<ui::guide::HelpManager> guide() const;
  /// The guide's pane while a step shows.
  Ref<ui::guide::GuidePane> step() const;
  /// Whether a story dialogue plays.
  bool talks() const;
  bool windowIsOpen(int id) const;
  bool inTown() const;

  /// Taps what a player would: a dialogue anywhere, a guide step on its pointer (or, for a step
  /// that leads to a townsman, on its bubble's), the steps of the opening fight's ultimates
  /// anywhere, and between them `goOn`. Notes each step that shows.
  void follow();
  /// Follows the guide until `condition` holds.
  void followUntil(const std::function<bool()>& condition);

  /// The action of each step that showed, once for each time in a row.
  std::vector<int> seen;

 protected:
  /// Once the guide has shown the way, the player takes it unguided: to the next wave.
  virtual void goOn();
  /// Before a step's pointer is tapped.
  virtual void onStep(const ui::guide::GuidePane& /*pane*/) {}
};

}  // namespace pelor::test
