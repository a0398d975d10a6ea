#pragma once

#include "ui/toolkit/heroes/PartnerPaneBase.h"

namespace pelor {

class MovieClip;
class StarPane;

/// A hero's painted card, with its badges, spells and stars, and a glowing frame from six stars on.
/// It paints the first hero that it is given: only stars and frame follow later changes, so a new
/// card is made for each hero.
class PartnerCard : public PartnerPaneBase {
 public:
  PartnerCard();
  ~PartnerCard() override;

 protected:
  void init() override;
  void updata() override;

 private:
  void build();
  void showSeniorFrame(int star);

  Ref<StarPane> starSp_;
  Ref<Sprite> cardSp_;
  Ref<MovieClip> mc_;
  int laststar_ = 0;
};

}  // namespace pelor
