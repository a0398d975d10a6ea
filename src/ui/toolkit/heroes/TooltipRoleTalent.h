#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/panels/TooltipPanel.h"

namespace pelor {

class GameButton;
class PropertyBox;
class Role;
class RoleTalent;
class TitleBlock;
class TitleLabel;

/// The panel of one talent of a hero: what it gives now and at the next level, and what that level
/// requires. Its button can be tapped once, whether or not the requirements are met.
class TooltipRoleTalent : public TooltipPanel {
 public:
  /// The button calls `creatGetItemPane`, which is to show the materials for the next level.
  explicit TooltipRoleTalent(Callback<void()> creatGetItemPane = {});
  ~TooltipRoleTalent() override;

  /// Shows at the next `updata`. A talent needs its hero.
  void setItemInfo(Ref<RoleTalent> talent, Ref<Role> role);
  void updata();

 protected:
  virtual void buttonClick();

  void onCreate() override;
  void onDispose() override;

 private:
  struct Requirement {
    std::string title;
    std::string progress = {};
    bool isMet = true;
  };

  std::vector<Requirement> requirements() const;
  void showRequirements();

  Callback<void()> creatGetItemPane_;
  Ref<RoleTalent> talent_;
  Ref<Role> role_;

  Ref<TitleBlock> title_;
  Ref<PropertyBox> properties_;
  Ref<PropertyBox> requirementBox_;
  std::vector<Ref<TitleLabel>> requirementLines_;
  Ref<GameButton> button_;
};

}  // namespace pelor
