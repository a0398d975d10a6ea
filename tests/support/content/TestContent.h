#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace pelor {
class SoundMixer;
class TextureDecoder;
}  // namespace pelor

namespace pelor::test {

class TestRuntime;

/// The packed sample world for one test: `Res` serves its assets, and the sheets hold its data.
/// Declare it after the `TestRuntime`; without one, or without a `SoundMixer`, it brings its own.
///
/// As in the game, nothing that is not cached arrives before the loop turns. Unpacked files and
/// decoded pixels are kept from test to test; no `Object` is.
class TestContent {
 public:
  TestContent();
  TestContent(const TestContent&) = delete;
  TestContent& operator=(const TestContent&) = delete;
  ~TestContent();

  /// Returns when all pending loads are done, also those that their callbacks start. No time
  /// passes.
  void settle();

 private:
  std::unique_ptr<TestRuntime> ownRuntime_;
  Ref<SoundMixer> ownMixer_;
  std::unique_ptr<TextureDecoder> decoder_;
};

}  // namespace pelor::test
