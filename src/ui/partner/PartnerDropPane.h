#pragma once

#include "ui/toolkit/compose/CombatItemPane.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class ComposeDate;
class HtmlLabel;
class IconBase;
class NameLable;
class Role;
}  // namespace pelor

namespace pelor::ui::partner {

/// The soul stone of a hero with the count held, and the levels that drop it, under the hero's
/// name; the gamble is the other way to it. Filled once: it does not follow the bag.
class PartnerDropContent : public CombatItemPane {
 public:
  static constexpr double Height = 274;

  explicit PartnerDropContent(Callback<void(const GainSource&)> returnClick,
                              Callback<void()> gamble)
      : CombatItemPane(std::move(returnClick), Height), gamble_(std::move(gamble)) {}

  void setRole(const Ref<Role>& role);

 protected:
  void addTitle() override;
  void addButton() override;
  void updata() override;
  void onDispose() override;

 private:
  Ref<Role> role_;
  Callback<void()> gamble_;
  Ref<IconBase> roleIcon_;
  Ref<GameLabel> haveItem_;
};

/// Where a hero's soul stones come from: a tapped level opens the campaign map on it, and the
/// gamble button the hero gamble. Either way leads back to the window that showed it, with its
/// record: that record's `openType` becomes the sources' own on the way to the map.
class PartnerDropPane : public ScaleDisplayObjectAnimatable {
 public:
  explicit PartnerDropPane(Ref<ComposeDate> composeInfo);
  ~PartnerDropPane() override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onSource(const GainSource& source);
  void toGamble();
  void close();

  Ref<ComposeDate> composedate_;
  Ref<NameLable> nameLable_;
  Ref<PartnerDropContent> content_;
};

}  // namespace pelor::ui::partner
