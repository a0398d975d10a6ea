#pragma once

#include <string_view>

#include "engine/runtime/Folders.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/model/TestModel.h"
#include "tests/support/ui/Finder.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {

/// The toolkit on a stage of design size, with the sample world's art, texts and sheets, and the
/// model of `TestModel`. Windows open in a real frame. Derive a fixture from it.
class TestUi : public TestModel {
 public:
  /// 450 high is 16:9, and 600 is 4:3.
  explicit TestUi(int height = 450);
  ~TestUi();

  /// Lets frames pass on all clocks, with the assets that are asked for loaded in between.
  void advance(double seconds);
  /// Long enough for a pop-up to open or close.
  void settle() { advance(0.3); }

  /// Taps the middle of an object, or of the topmost text that reads so, and settles. On the spot
  /// of a close just tapped, it waits for the spot to take taps again, as a player does.
  void tap(const Ref<DisplayObject>& object);
  void tap(std::string_view text) { tap(findText(text)); }
  void tap(Point at);

  /// Whether a sound effect has been started and is still playing.
  bool isSounding() const { return !mixer_->channels().empty(); }

  Ref<WindowManager> windows() const { return Global::windowMgr(); }

 private:
  Folders folders_;
  Ref<SoundMixer> mixer_ = make<SoundMixer>(SoundMixer::Output::Silent);

 public:
  TestContent content;
  TestStage stage;
  /// Beneath the window frame: for whatever a test wants to show.
  Ref<Sprite> screen = stage->add<Sprite>();
  Ref<WindowsPane> frame = stage->add<WindowsPane>();
};

}  // namespace pelor::test
