#pragma once

#include "engine/base/Callback.h"
#include "ui/expedition/RunMode.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class AnimationPack;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::expedition {

/// A stage's fight marker or its box on the map of a run. It draws itself from the run's state
/// each time it is given its stage: the marker live only for the stage to fight, the box of the
/// last won stage looping until it is taken, passed boxes open, the next stage's box standing
/// still.
///
/// Its pictures are clips of the run's pack, which the window loads and hands over; a clip that the
/// pack lacks shows nothing, and an opening without its clip ends at once. A tap on a passed stage
/// or on a control the run does not allow now is ignored, whatever the control's look.
class ExpeditionButton : public SpriteButton {
 public:
  static constexpr int Fight = StageRun::Fight;
  static constexpr int Box = StageRun::Box;

  using Tapped = Callback<void(ExpeditionButton& button, const RunMode::Stage& stage, int type)>;

  ExpeditionButton(const RunMode& mode, int type);
  ~ExpeditionButton() override;

  int type() const { return type_; }
  const RunMode::Stage& stage() const { return stage_; }
  /// The stage's number.
  int dataId() const { return stage_.ID; }
  /// The clip shown, if the pack has it.
  const Ref<MovieClip>& picture() const { return picture_; }

  void setPack(Ref<AnimationPack> pack);
  /// Takes the stage and redraws, unless the box is being opened.
  void init(const RunMode::Stage& stage);
  /// Locks the box from its tap until its opening has played: a redraw meanwhile leaves its stage,
  /// its lock and its picture alone, so that it is not asked for twice nor its clip cut short.
  void beginOpening();
  /// The box was refused: it stays locked, and the next redraw draws it from the run again.
  void endOpening() { opening_ = false; }
  bool isOpening() const { return opening_; }
  /// Plays the box's opening once, then ends the opening and calls `done`.
  void play(Callback<void()> done);

  Tapped callBackFun;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void redraw();
  void show(const std::string& clip, bool looping);
  void onTap();

  const RunMode& mode_;
  int type_;
  RunMode::Stage stage_{};
  Ref<AnimationPack> pack_;
  Ref<MovieClip> picture_;
  bool opening_ = false;
};

/// The time rift's stage button: the same, over the rift's run and pack.
class TimeFiteButton : public ExpeditionButton {
 public:
  explicit TimeFiteButton(int type) : ExpeditionButton(RunMode::timeRift(), type) {}
};

}  // namespace pelor::ui::expedition
