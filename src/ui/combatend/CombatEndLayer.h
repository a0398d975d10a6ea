#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class Quad;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::combatend {

/// What ends a fight on the screen: it picks the result screen for the fight just ended (the end
/// pane of a replay, the victory screen, or a defeat screen), shows it centred over a backdrop, and
/// takes itself off the pop-up stack when that screen closes. All of it happens when it is made.
///
/// It is full-screen, whatever it shows.
class CombatEndLayer : public Sprite {
 public:
  /// `rs` 1 is a win. `iVal1` is the end event's extra value: the stars in level kinds, the change
  /// of ladder score in the team ladder.
  CombatEndLayer(int rs, RecordList<ResourceDB> rewards = {}, int levelId = 0, int iVal1 = 0);
  ~CombatEndLayer() override;

  double width() const override;
  double height() const override;

  /// The screen shown.
  const Ref<DisplayObject>& screen() const { return screen_; }
  const Ref<Quad>& backdrop() const { return backdrop_; }

 protected:
  void onCreate() override;

 private:
  Ref<DisplayObject> chooseScreen(int kind);
  void onScreenClosed();

  int rs_;
  RecordList<ResourceDB> rewards_;
  int levelId_;
  int starCount_;
  Ref<Quad> backdrop_;
  Ref<DisplayObject> screen_;
};

}  // namespace pelor::ui::combatend
