#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/EventDispatcher.h"
#include "engine/runtime/Current.h"
#include "engine/runtime/Device.h"

namespace pelor {

/// What a build of the application says about itself.
struct ApplicationDescriptor {
  std::string id;
  /// What the content server knows this version by.
  std::string versionNumber;
  /// The version as the player sees it.
  std::string versionLabel;
  /// The distribution channel.
  std::string description;
};

/// The running application as the system sees it: its identity, its lifecycle and its device.
/// On the desktop it always keeps running in the background, and its sound mixes with that of
/// others.
class Application : public EventDispatcher, public Current<Application> {
 public:
  /// The window was restored.
  static constexpr EventType Activate = "activate";
  /// The window was minimised. Losing the focus is not that.
  static constexpr EventType Deactivate = "deactivate";
  /// The back key, which is Esc on a keyboard. It has no default action.
  static constexpr EventType BackKey = "backKey";
  /// The last notice before the loop stops.
  static constexpr EventType Exiting = "exiting";

  explicit Application(ApplicationDescriptor descriptor, Device device = Device::detect());

  const ApplicationDescriptor& descriptor() const { return descriptor_; }
  const Device& device() const { return device_; }
  void setDevice(Device device) { device_ = std::move(device); }

  /// Whether the application is in the foreground, as it is at the start.
  bool isActive() const { return active_; }
  /// Announces a change. Called by the window, or by a test.
  void setActive(bool active);
  /// Called by the window, or by a test.
  void pressBackKey();

  /// Announces `Exiting`, once, and stops the current loop.
  void exit();
  bool hasExited() const { return exited_; }

  /// Whether the window keeps the screen from sleeping.
  bool keepAwake() const { return keepAwake_; }
  void setKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }

  /// Opens an http or https address in the user's browser, never through a shell. Any other address
  /// is refused. A refusal or failure is traced and gives false. The desktop's opener may give up
  /// later, when no browser is installed: then `failed` is called on a later turn, unless its owner
  /// has gone.
  bool openInBrowser(const std::string& address, Callback<void()> failed = {});
  /// The opener of `launchBrowser` has ended, on the loop's thread; `gaveUp` when it did not hand
  /// the address to a browser. An opening that is not waited on any more is ignored.
  void openingEnded(std::uint64_t opening, bool gaveUp);

  /// Hands the allocator's freed pages back to the system. Worth it once a large scene has gone,
  /// such as a fight's, whose blocks the next screen would not reuse; never per frame.
  static void giveBackFreedMemory();

 protected:
  /// Hands a checked address to the desktop, and throws if that fails. How the opening ends is
  /// reported later with `openingEnded`. Tests override it.
  virtual void launchBrowser(const std::string& address, std::uint64_t opening);

 private:
  void announce(EventType type);

  ApplicationDescriptor descriptor_;
  Device device_;
  bool active_ = true;
  bool exited_ = false;
  bool keepAwake_ = false;
  std::uint64_t lastOpening_ = 0;
  /// What to call when an opening fails, by opening; each is forgotten when its opener ends.
  std::map<std::uint64_t, Callback<void()>> openings_;
};

}  // namespace pelor
