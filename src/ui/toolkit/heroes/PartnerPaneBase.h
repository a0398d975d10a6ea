#pragma once

#include "game/records/Role.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

/// The base of the panes that each show one side of a hero, 240 wide and 350 high. A pane builds
/// its fixed content once, in `init`, before it has a hero, and redraws at every `setRole`.
class PartnerPaneBase : public SpritePane {
 public:
  /// Redraws the pane, also for the same hero.
  void setRole(Ref<Role> role) {
    role_ = std::move(role);
    updata();
  }

  /// A pane calls this after it has changed the hero, so that its window redraws.
  Callback<void()> updateFun;

 protected:
  PartnerPaneBase() : SpritePane(240, 350) {}

  const Ref<Role>& role() const { return role_; }

  virtual void init() {}
  virtual void updata() {}

  void onCreate() override {
    SpritePane::onCreate();
    init();
  }

  void onDispose() override {
    updateFun = {};
    SpritePane::onDispose();
  }

 private:
  Ref<Role> role_;
};

}  // namespace pelor
