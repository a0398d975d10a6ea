#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

class ItemDB;

/// The pop-up in which the player feeds an experience item to heroes.
class RolePane : public ScaleDisplayObjectAnimatable {
 public:
  explicit RolePane(Ref<ItemDB> item);
  ~RolePane() override;

 protected:
  void onCreate() override;

 private:
  Ref<ItemDB> item_;
};

}  // namespace pelor
