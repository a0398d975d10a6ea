#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameImageButton;
class GameList;
}  // namespace pelor

namespace pelor::ui::guild {

/// The camp's hero picker: every hero of the player, those stationed already greyed. It only
/// chooses: the first pick dispatches `Complete` with the `Role` on the pane and closes it; the
/// back button closes it without a choice.
class DispatchedPane : public SpritePane {
 public:
  static constexpr double Width = 400;
  static constexpr double Height = 380;
  static constexpr EventType Complete = "complete";

  DispatchedPane();
  ~DispatchedPane() override;

  const Ref<GameList>& list() const { return list_; }
  const Ref<GameImageButton>& backButton() const { return back_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onPick(Event& event);
  void close();

  Ref<GameList> list_;
  Ref<GameImageButton> back_;
};

}  // namespace pelor::ui::guild
