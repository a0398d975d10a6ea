#pragma once

#include <vector>

#include "ui/toolkit/panels/TooltipPanel.h"

namespace pelor {

class GameButton;
class GameLabel;
class GameProgressBarImg;
class LifeBussiness;
class LifeDB;
class PriceBox;
class PropertyBox;
class Role;
class TitleBlock;

/// The panel of one life stone. It acts on no button itself: its screen listens to the model.
/// A stone whose quality has no levels shows its name and picture, without level, properties or
/// experience.
class LifeToopTipBase : public TooltipPanel {
 public:
  explicit LifeToopTipBase(bool showButton = true);
  ~LifeToopTipBase() override;

  /// Call it again whenever the stone has changed. Without a stone the panel is empty, and without
  /// a model it has neither price nor buttons.
  void setItemInfo(Ref<LifeDB> life, Ref<Role> role = nullptr,
                   Ref<LifeBussiness> business = nullptr);

 protected:
  const Ref<LifeBussiness>& buession() const { return business_; }
  const std::vector<Ref<GameButton>>& buttonList() const { return buttons_; }
  virtual void update();

  void onCreate() override;

 private:
  void showPriceOrExperience(bool hasLevel);
  void showButtons();
  void announceTap(std::size_t position);
  void showFeedExperience(const Event& event);

  bool showButton_;
  Ref<LifeDB> life_;
  Ref<LifeBussiness> business_;

  Ref<TitleBlock> title_;
  Ref<PropertyBox> properties_;
  Ref<GameProgressBarImg> experience_;
  Ref<GameLabel> feedExperience_;
  Ref<Sprite> actions_;
  Ref<PriceBox> price_;
  std::vector<Ref<GameButton>> buttons_;
};

}  // namespace pelor
