#pragma once

#include "engine/controls/Control.h"

namespace pelor {
class ScrollContainer;
}

namespace pelor::ui::formation {

class FormationFateContent;
class FormationFateDispather;

/// The list of all fate groups, each with its members, one of which can have its details open.
/// The formation window pops it up from its fate button, or from a fate icon with that group open.
class FormationFateToopTip : public Control {
 public:
  static constexpr double Width = 648;
  static constexpr double Height = 430;

  explicit FormationFateToopTip(int groupId = 0);
  ~FormationFateToopTip() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const Ref<ScrollContainer>& list() const { return list_; }
  const Ref<FormationFateDispather>& dispather() const { return dispather_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void addHeading();
  void onSelected();
  void layOut();

  int groupId_;
  Ref<ScrollContainer> list_;
  Ref<FormationFateDispather> dispather_;
  Ref<FormationFateContent> content_;
};

}  // namespace pelor::ui::formation
