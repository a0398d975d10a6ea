#pragma once

#include <vector>

#include "game/data/DisplayData.h"
#include "ui/toolkit/compose/CombatItemPane.h"
#include "ui/toolkit/compose/ComposeTrailPane.h"

namespace pelor {
class ComposeContend;
class ItemDB;
class NameLable;
class RoleTalent;
}  // namespace pelor

namespace pelor::ui::roletalent {

/// The chain beside a role talent's tooltip: a strip of what is being sought (the talent, then
/// each material drilled into), the name of the last, and under it what that one takes (the
/// talent's next level, or a material's recipe) or, for a material without one, where it is
/// found.
///
/// A tap on a material drills into it, a header icon cuts the chain back to its entry, and a
/// compose that leaves the bag holding what the entry above needs goes back one step. A level
/// gained redraws the chain and calls `callback`. A passed campaign level opens the map, whose
/// close brings the hero window back on the role-talent pane.
class RoleTalentGetItemPane : public ComposeTrailPane {
 public:
  explicit RoleTalentGetItemPane(Callback<void()> callback);
  ~RoleTalentGetItemPane() override;

  /// Starts a chain with the talent as its only entry.
  void setUpLevelTalent(Ref<RoleTalent> talent);

  const std::vector<Ref<IiconBaseData>>& chain() const { return chain_; }
  /// A compose pane, a where-to-get pane, or nothing.
  const Ref<ComposeContend>& content() const { return content_; }

 protected:
  void onCreate() override;
  void onDispose() override;
  void onCrumb(int position) override;

 private:
  void redraw();
  void showContent(const Ref<IiconBaseData>& selected);
  void drillDown(const Ref<ItemDB>& material);
  void completed();
  void onSource(const GainSource& source);
  void openMap(int levelId);

  Callback<void()> callback_;
  Ref<RoleTalent> talent_;
  std::vector<Ref<IiconBaseData>> chain_;
  Ref<NameLable> name_;
  Ref<ComposeContend> content_;
};

}  // namespace pelor::ui::roletalent
