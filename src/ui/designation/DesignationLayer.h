#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::designation {

class DesigationContent;
class DesignationList;

/// The designations of the sheet in their two kinds, which of them the player owns and wears, and
/// the detail of the one chosen, from which it is worn or taken off. Nothing is asked at opening;
/// the first designation of the first kind is chosen.
class DesignationLayer : public GameWindows {
 public:
  DesignationLayer() : GameWindows(800, 450) {}

  const Ref<DesignationList>& kinds() const { return list_; }
  const Ref<DesigationContent>& content() const { return content_; }

 protected:
  void initialize() override;

 private:
  Ref<DesignationList> list_;
  Ref<DesigationContent> content_;
};

}  // namespace pelor::ui::designation
