#pragma once

#include "ui/toolkit/heroes/PartnerPaneBase.h"

namespace pelor {

class GameLabel;
class PropPane;
class ScrollContainer;
class TitleLabel;

/// What a hero is: faction, class and story, then its aptitudes and properties, in one column that
/// scrolls.
class PartnerPropPane : public PartnerPaneBase {
 public:
  PartnerPropPane();
  ~PartnerPropPane() override;

 protected:
  void init() override;
  void updata() override;

 private:
  Ref<GameLabel> descLab_;
  Ref<ScrollContainer> list_;
  Ref<PropPane> propPane_;
  Ref<TitleLabel> factionLab_;
  Ref<TitleLabel> classLab_;
};

}  // namespace pelor
