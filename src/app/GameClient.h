#pragma once

#include <cstdint>
#include <string>

#include "app/AppEnvironment.h"
#include "engine/base/Callback.h"

namespace pelor {

class FrameDriver;
class IResStorageProvider;
class Main;
class MobileVersionedStorageProvider;
class NativeExtensions;
class Stage;

namespace ui::update {
class PreAppUpdateScreen;
}

/// The client as a whole. It shows the update screen until the content, the game data and the SDK
/// are ready, then starts `Main`, and follows the application into the background and back.
///
/// It needs the runtime's services and a `SoundMixer`, but no window. Dispose it before they go.
class GameClient : public Object {
 public:
  /// The design size follows the shape of the surface, and stays as it is from then on.
  /// `present` is called after each frame, to draw the stage.
  GameClient(Ref<Stage> stage, Ref<NativeExtensions> extensions, Callback<void()> present = {});
  ~GameClient() override;

  /// Empty until the start-up gates have passed.
  const Ref<Main>& root() const { return root_; }
  /// What the start still waits on, in words, for a report of a start that does not end: the
  /// update screen's gates, then the login screen's. Empty once the login screen offers a server,
  /// and after the login.
  std::string startWaitsOn() const;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void fixDesignSize();
  void showUpdateScreen();
  /// Without `inChosenEdition`, in the build's own edition whatever the stored choice says.
  void startStorage(bool inChosenEdition = true);
  void onStorage(const Ref<IResStorageProvider>& storage, bool succeeded);
  void initGame();
  /// A damaged copy on the device is reported to the storage and loaded once more.
  void loadGameData(bool isFirstTry);
  void passGate();
  void startRootIfDue();
  void removeUpdateScreenIfDue();

  void onFrame(double seconds);
  void onDeactivate();
  void onActivate();

  AppEnvironment environment_;
  Ref<Stage> stage_;
  Ref<NativeExtensions> extensions_;
  Callback<void()> present_;
  Ref<FrameDriver> frames_;
  Ref<ui::update::PreAppUpdateScreen> updaterUI_;
  Ref<MobileVersionedStorageProvider> storage_;
  Ref<Main> root_;
  /// The game data and the SDK.
  int closedGates_ = 2;
  bool storageReady_ = false;
  bool gameDataReady_ = false;
  bool sdkReady_ = false;
  /// Why the last attempt to build the login screen failed, or empty.
  std::string rootFailure_;
  /// Follows the application's notices from this client's start on: a client started while the
  /// application is in the background has seen no departure, and waits for no return.
  bool activated_ = true;
  std::int64_t deactivatedTime_ = 0;
};

}  // namespace pelor
