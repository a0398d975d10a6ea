#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/compose/ComposeContend.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {

class ComposeEffectManager;
class DrawLine;
class GameButton;
class GameLabel;
class IconBase;
class ItemDB;
class MaterialIcon;
class ResIconLabel;
class RoleTalent;

/// What an entry is made of, and the button that makes it: the entry on top, a connector down to
/// its materials with the counts held and needed, the price in silver, and the button. For an
/// item the button composes it; for a hero's role-talent node it raises the node a level, its
/// materials being the next level's costs.
///
/// A success plays a burst on every material, then one on the entry, then tells the player and
/// the owner. A reply that comes when the pane shows another entry, or none, writes the model and
/// plays nothing. One request at a time.
class ComposeItemPane : public ComposeContend {
 public:
  ComposeItemPane(Callback<void(const Ref<ItemDB>&)> iconClickFun, Callback<void()> composeCompose);
  ~ComposeItemPane() override;

  /// Empty for the item, or the node, shown.
  const Ref<GameButton>& button() const { return button_; }
  const std::vector<Ref<MaterialIcon>>& materialIcons() const { return icons_; }
  const Ref<ResIconLabel>& priceLabel() const { return price_; }

 protected:
  void init() override;
  void updata() override;
  void onDispose() override;

 private:
  const std::vector<Ref<ItemDB>>* materials() const;
  int price() const;
  bool materialsCovered() const;
  void shareStock() const;
  void showMaterials();
  /// Enabled while the materials are covered, unless a role talent is at its highest level.
  void enableButton();

  void onButton();
  void composeItem(const Ref<ItemDB>& item);
  void raiseTalent(const Ref<RoleTalent>& talent);
  void onComposed(const Ref<ItemDB>& item, int result);
  void onTalentRaised(const Ref<RoleTalent>& talent, int result, int level);

  bool shows(const Ref<IiconBaseData>& entry) const;
  void playSuccess(const Ref<IiconBaseData>& entry);
  void endSuccess(const Ref<IiconBaseData>& entry);

  Callback<void(const Ref<ItemDB>&)> iconClickFun_;
  Callback<void()> composeCompose_;

  Ref<IconBase> result_;
  Ref<DrawLine> line_;
  std::vector<Ref<MaterialIcon>> icons_;
  Ref<GameLabel> priceTitle_;
  Ref<ResIconLabel> price_;
  Ref<GameButton> button_;
  Ref<ComposeEffectManager> effects_;
  InFlight composing_;
};

}  // namespace pelor
