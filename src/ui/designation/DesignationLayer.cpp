#include "ui/designation/DesignationLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "ui/designation/DesigationContent.h"
#include "ui/designation/DesignationList.h"
#include "ui/toolkit/labels/LaceBg.h"

namespace pelor::ui::designation {

void DesignationLayer::initialize() {
  addChild({.touchable = false}, Res::getImage("achievement/bg"));
  add<LaceBg>({.x = 30, .y = 8, .touchable = false}, 740, 40);
  addChild({.x = 300, .y = 0, .touchable = false}, Res::getImage("designation/title"));
  // The left column and the detail keep within the frame's border.
  addChild({.x = 28, .y = 60, .width = 182, .height = 360, .touchable = false},
           Res::getScale9Image("ui/ui", "descrip_pane"));
  content_ = add<DesigationContent>({.x = 216, .y = 66});
  // The list's own tabs stand in for the window's.
  list_ = add<DesignationList>({.x = 39, .y = 72});
  list_->on(DesignationList::Select, this, [this](Event& event) {
    content_->setSheet(event.data().as<Row<SheetDesignationData>>());
  });
  if (list_->chosen()) content_->setSheet(list_->chosen());
}

}  // namespace pelor::ui::designation
