#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class MovieClip;
class Role;
struct SheetDungeonLevelData;
}  // namespace pelor

namespace pelor::ui::partner {

/// What an awakening brought: the hero before and after, and the spell it opened.
class AwakenSucessPane : public ScaleDisplayObjectAnimatable {
 public:
  explicit AwakenSucessPane(Ref<Role> role);
  ~AwakenSucessPane() override;

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  Ref<Role> role_;
  Ref<MovieClip> guang_;
  Ref<MovieClip> mc_;
};

}  // namespace pelor::ui::partner
