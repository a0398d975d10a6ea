#pragma once

#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::combatend {

/// What the victory and defeat screens share: the size by which the result layer centres them,
/// their clips, their buttons and their way out.
///
/// A screen builds itself when it is first added to the stage. Its looping clips leave the frame
/// clock when it is disposed.
///
/// Events: `Close`, once, when the player leaves it.
class ResultScreen : public Sprite {
 public:
  static constexpr double Width = 800;
  static constexpr double Height = 450;

  double width() const override { return Width; }
  double height() const override { return Height; }

  bool isClosed() const { return isClosed_; }

 protected:
  void onAddedToStage() override;
  void onDispose() override;

  /// Runs once, when the screen first reaches the stage.
  virtual void build() = 0;

  /// A clip that loops until the screen goes, centred on the point.
  void loop(const std::string& pack, const std::string& clip, double x, double y);
  /// A clip that plays once and stays on its last frame; then `done`.
  void playOnceAndStay(const std::string& pack, const std::string& clip, double x, double y,
                       Callback<void()> done = {});
  /// A text button centred on `x`. Its spot holds against a tap too many as it triggers.
  Ref<GameButton> addButton(const std::string& label, double x, double y);
  /// The shop notices that waited for the fight to end.
  static void showPendingNotices();
  /// Dispatches `Close` the first time.
  void close();

 private:
  bool isBuilt_ = false;
  bool isClosed_ = false;
  std::vector<Ref<MovieClip>> clips_;
};

}  // namespace pelor::ui::combatend
