#pragma once

#include <functional>
#include <string_view>

#include "app/GameClient.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "game/records/RecordsFwd.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/journey/Reach.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/support/ui/Finder.h"
#include "tools/sandbox/Sandbox.h"

namespace pelor {
class NativeExtension;
}  // namespace pelor

namespace pelor::test {

/// The real client on virtual time, against servers that the settings point to. It draws only when
/// a picture is taken, finds controls by what the player sees, and taps them through the hit test.
class ClientJourney {
 public:
  /// 450 high is 16:9, and 600 is 4:3.
  explicit ClientJourney(int height = 450);
  virtual ~ClientJourney();

  /// Before `launch`: the "settings.txt" that points the client to its servers.
  void writeSettings(const std::string& text);

  /// Starts the client; after `quit`, again on the same device.
  void launch();
  void quit();

  /// Lets time pass until the condition holds. Throws, listing what is shown, if it never does,
  /// and what `waitsOn` says that the client waits on.
  void waitUntil(const std::function<bool()>& condition,
                 const std::function<std::string()>& waitsOn = {});
  void waitFor(std::string_view text);
  void wait(double seconds);

  /// Waits for the topmost text that reads so, and taps it.
  void tap(std::string_view text);
  /// Taps the middle of an object through the hit test.
  void tap(const Ref<DisplayObject>& object) { tapObject(object); }
  /// The same for the button that shows a picture.
  void tapPicture(std::string_view path);
  /// Replaces the text of an input; they are counted from the bottom, over the whole screen.
  void type(int input, const std::string& text);

  // Stretches of the way.

  /// Launches, and waits until the login screen takes taps and shows a server.
  void reachLogin();
  void enterAsVeteran();
  /// Makes a new character of that name on the offered server, and plays its opening.
  void enterAsNewcomer(const std::string& name = "Wenna");
  void waitForGame();

  Ref<Player> player() const;
  bool isInGame() const;

  /// The windows and modal pop-ups that the journey has had on the stage, noted after each wait
  /// while the variable PELOR_JOURNEY_REACH names a file; the journey adds them to that file at its
  /// end, tagged with the test's name.
  const Reach& reached() const { return reach_; }

  /// Set before `launch` to give the client a store, which the desktop lacks.
  Ref<NativeExtension> store;

  TestRuntime runtime;
  TestStage stage;
  Ref<GameClient> client;

 private:
  void tapObject(const Ref<DisplayObject>& object);

  Folders folders_;
  Reach reach_;
  std::string reachFile_;
  Ref<SoundMixer> mixer_ = make<SoundMixer>(SoundMixer::Output::Silent);
};

/// The real client against the real sandbox in this process, over loopback.
class Journey : public ClientJourney {
 public:
  explicit Journey(int height = 450);
  ~Journey() override;

  /// Before `launch`: plays another edition of the client.
  void setChannel(const std::string& channel);

  sandbox::Sandbox sandbox;
};

}  // namespace pelor::test
