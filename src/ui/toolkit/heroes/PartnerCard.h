#pragma once

#include <string>

#include "ui/toolkit/heroes/PartnerPaneBase.h"

namespace pelor {

class StarPane;

/// A hero's painted card, with its badges, spells and stars. It keeps the picture of the first hero
/// that it is given: only stars and frame follow later changes.
class PartnerCard : public PartnerPaneBase {
 public:
  PartnerCard();
  ~PartnerCard() override;

 protected:
  void updata() override;

 private:
  void build();
  void showSeniorFrame(int stars);

  Ref<StarPane> stars_;
  Ref<Sprite> frameLayer_;
  std::string frameName_;
};

}  // namespace pelor
