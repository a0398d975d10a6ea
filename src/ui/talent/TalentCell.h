#pragma once

#include "ui/talent/TalentOpenDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Event;
class GameImageButton;
class Role;
class Sprite;
}  // namespace pelor

namespace pelor::ui::talent {

/// A talent of the hero that is its list's argument: locked below its level, openable for
/// stones, or opened with its three properties. It redraws when `UPDATE_TALENT` names its hero.
class TalentCell : public CellOf<TalentOpenDB> {
 public:
  static constexpr double Width = 241;
  static constexpr double Height = 104;

  TalentCell();
  ~TalentCell() override;

  /// A tap on the cell or on its grasp button.
  void TriggeredHander() override;
  /// Empty once opened.
  const Ref<GameImageButton>& graspButton() const { return graspBtn_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<Role> hero() const;
  void drawLocked(const TalentOpenDB& talent, Sprite& content);
  void drawOpened(const TalentOpenDB& talent, Sprite& content);
  void onTalentUpdated(Event& event);

  Ref<Sprite> content_;
  Ref<GameImageButton> graspBtn_;
};

}  // namespace pelor::ui::talent
