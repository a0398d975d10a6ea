#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class GameImageButton;
class GameList;
}  // namespace pelor

namespace pelor::ui::guild {

class ZMGNodeDate;

/// The drawer of the race window, 210 by 450: the racing guilds with their bet buttons and, for a
/// guild that races, the sign-up button while the betting lasts. Its toggle sticks out at its
/// right edge; the window slides it.
class ZMGListPane : public Sprite {
 public:
  static constexpr double Width = 210;
  static constexpr double Height = 450;

  ~ZMGListPane() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  void setGuilds(const std::vector<Ref<ZMGNodeDate>>& guilds);
  /// Shows which way the drawer will slide at the next tap: out while it is in.
  void showToggle(bool in);

  const Ref<GameList>& list() const { return list_; }
  const Ref<GameButton>& signInButton() const { return signIn_; }
  const Ref<GameImageButton>& toggle() const { return toggle_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onActivity();
  void onSignIn();

  Ref<GameList> list_;
  Ref<GameButton> signIn_;
  Ref<GameImageButton> toggle_;
};

}  // namespace pelor::ui::guild
