#pragma once

#include <array>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/controls/Control.h"
#include "engine/render/Geometry.h"
#include "game/model/heroes/RoleManager.h"

namespace pelor {
class FormationDate;
}

namespace pelor::ui::formation {

class RoelMovieClip;

/// The stage of the formation window: the heroes of the line-up stand on its five places, the k-th
/// hero on place k. A new line-up waits until every figure has stopped moving, and then the figures
/// of heroes that stay walk to their new places, the others leave, and the new ones drop in. Only
/// the latest line-up given meanwhile is applied.
class FormationRoleSprite : public Control {
 public:
  static constexpr InvalidationFlag INVALIDATION_FLAG_SWAP = "swap";
  static constexpr double Width = 377;
  static constexpr double Height = 337;
  /// Larger y is nearer the viewer.
  static constexpr std::array<Point, 5> Places{
      {{295, 150}, {251, 250}, {185, 150}, {118, 250}, {75, 150}}};

  using FigureTap = Callback<void(const Ref<FormationDate>&)>;

  explicit FormationRoleSprite(FigureTap onFigureTap);
  ~FormationRoleSprite() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  /// Applied at the next drawing at which no figure moves.
  void updataList(std::vector<Ref<FormationDate>> lineUp,
                  std::vector<RoleManager::FormationFate> fates);

  /// In the order they were made; leaving figures are no longer among them.
  const std::vector<Ref<RoelMovieClip>>& figures() const { return figures_; }
  bool isPending() const { return pending_.has_value(); }

 protected:
  void initialize() override;
  void draw() override;
  void onDispose() override;

 private:
  void applyLineUp();
  void onFigureSettled();
  void onFigureTriggered(Event& event);

  FigureTap onFigureTap_;
  Ref<Sprite> container_;
  std::vector<Ref<RoelMovieClip>> figures_;
  std::optional<std::vector<Ref<FormationDate>>> pending_;
  std::vector<RoleManager::FormationFate> pendingFates_;
};

}  // namespace pelor::ui::formation
