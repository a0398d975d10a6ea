#pragma once

#include <optional>

#include "game/services/passport/ServerEntry.h"
#include "ui/login/SwitchEdition.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class GameImageButton;
enum class SocialSession : int;
class GameLabel;

namespace ui::login {

class DefaultServer;

/// The first screen: the chosen server, the enter button, and the ways to account and support.
class LoginLayer : public SpritePane {
 public:
  struct Listener {
    /// Once, when the default server is known.
    Callback<void(const ServerEntry&)> serverChosen;
    /// The player has picked a server of another world.
    Callback<void(const ServerEntry&)> worldChanged;
    Callback<void(const ServerEntry&)> enter;
  };

  LoginLayer(Editions editions, Listener listener);
  ~LoginLayer() override;

  /// Asks for the server list. Call it once the screen is up.
  void start();

  /// Absent until one has been chosen.
  const std::optional<ServerEntry>& defaultServer() const { return defaultServer_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void addServerPlate();
  void addSideButtons();
  void onSocialSession(SocialSession session);
  void showServer(const ServerEntry& server);
  void showFailedFetch(int attempts);
  void openPicker();
  void onPicked(const ServerEntry& server);
  void onEnter();

  Editions editions_;
  Listener listener_;
  Ref<DefaultServer> chooser_;
  std::optional<ServerEntry> defaultServer_;

  /// The plate and the enter button, which the picker hides.
  Ref<Sprite> entrance_;
  Ref<GameLabel> zoneLabel_;
  Ref<GameLabel> nameLabel_;
  Ref<GameLabel> changeLabel_;
  Ref<GameImageButton> enterButton_;
  Ref<GameImageButton> socialButton_;
};

}  // namespace ui::login

}  // namespace pelor
