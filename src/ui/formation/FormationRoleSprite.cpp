/*
 * Keeps the figures on the stage in step with the newest line-up. `updataList` only stores it, and
 * `draw` applies it once no figure is moving; a figure that settles asks for another drawing
 * through `onFigureSettled`, which also puts the figures back in depth order.
 */
#include "ui/formation/FormationRoleSprite.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Event.h"
#include "engine/display/Juggler.h"
#include "ui/formation/RoelMovieClip.h"
#include "ui/scene/combat/FormationDate.h"

namespace pelor::ui::formation {

FormationRoleSprite::FormationRoleSprite(FigureTap onFigureTap)
    : onFigureTap_(std::move(onFigureTap)) {}

FormationRoleSprite::~FormationRoleSprite() = default;

void FormationRoleSprite::initialize() {
  setClipRect(Rect{0, 0, Width, Height});
  const auto background =
      addChild({.touchable = false}, Res::getMovieClip("ui/formation", "formation_bg"));
  juggler().add(background);
  container_ = add<Sprite>();
}

void FormationRoleSprite::updataList(std::vector<Ref<FormationDate>> lineUp,
                                     std::vector<RoleManager::FormationFate> fates) {
  pending_ = std::move(lineUp);
  pendingFates_ = std::move(fates);
  markInvalid(Invalid::Data);
}

void FormationRoleSprite::draw() {
  // Nothing is lost by leaving here: the line-up stays in `pending_`, and the swap flag set by a
  // figure that settles gets it applied below.
  if (std::ranges::any_of(figures_, [](const auto& figure) { return figure->isRuning(); })) return;
  if (isInvalid(INVALIDATION_FLAG_SWAP)) {
    // Later children are drawn over earlier ones, so figures at y 250 cover those at 150.
    container_->sortChildren(
        [](const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) { return a->y() < b->y(); });
  }
  if (isInvalid(INVALIDATION_FLAG_SWAP) || isInvalid(Invalid::Data)) applyLineUp();
}

void FormationRoleSprite::applyLineUp() {
  if (!pending_) return;
  std::vector<Ref<FormationDate>> remaining;
  for (const auto& entry : *pending_) {
    if (!entry) continue;
    // Gaps close up: {A, null, B} puts A on place 0 and B on place 1.
    entry->index = static_cast<int>(remaining.size());
    remaining.push_back(entry);
  }
  pending_.reset();

  for (auto figure = figures_.rbegin(); figure != figures_.rend();) {
    const auto& shown = (*figure)->role();
    const auto same = std::find_if(remaining.rbegin(), remaining.rend(),
                                   [&](const auto& entry) { return entry->isSame(shown); });
    if (same != remaining.rend()) {
      const int place = (*same)->index;
      (*figure)->setTweenType(place, Places.at(place));
      // Each entry serves one figure, so what remains after the loop are the heroes that still
      // need one.
      remaining.erase(std::next(same).base());
      ++figure;
    } else {
      // This copy keeps the figure alive past the erase, and the rebuilt reverse iterator goes on
      // with the figure before it.
      const auto leaving = *figure;
      figure = decltype(figure)(figures_.erase(std::next(figure).base()));
      leaving->removeAm();
    }
  }

  for (const auto& entry : remaining) {
    const auto figure =
        make<RoelMovieClip>(Places.at(entry->index), entry->index,
                            Callback<void()>{this, &FormationRoleSprite::onFigureSettled});
    figure->setRole(entry);
    figure->on(Event::Triggered, this, &FormationRoleSprite::onFigureTriggered);
    container_->addChild(figure);
    figures_.push_back(figure);
    figure->dropIn();
  }

  // The fates that a line-up completes give no hero a glow of its own, so none shows yet.
  for (const auto& figure : figures_) figure->setFormationFateType(0);
}

void FormationRoleSprite::onFigureSettled() {
  markInvalid(INVALIDATION_FLAG_SWAP);
}

// Leaving figures are no longer in `figures_`, so a tap on one is ignored.
void FormationRoleSprite::onFigureTriggered(Event& event) {
  for (const auto& figure : figures_) {
    if (figure.get() == event.currentTarget() && onFigureTap_) onFigureTap_(figure->role());
  }
}

void FormationRoleSprite::onDispose() {
  figures_.clear();
  pending_.reset();
  onFigureTap_ = {};
  Control::onDispose();
}

}  // namespace pelor::ui::formation
