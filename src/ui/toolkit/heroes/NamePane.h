#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class Image;
class PartnerName;
class Role;

/// A hero's name plate: the badge of what the hero deals, then the name.
class NamePane : public Sprite {
 public:
  NamePane();
  ~NamePane() override;

  void setRole(Ref<Role> role);

 protected:
  void onCreate() override;

 private:
  Ref<Image> propImg_;
  Ref<PartnerName> nameLable_;
  Ref<Role> roledata_;
};

}  // namespace pelor
