/*
 * Sets up a tappable strip: the base button is created first, then come the size, the picture and
 * the labels, and a trigger opens the collection window through the window manager.
 */
#include "ui/collection/CollectionPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::collection {

void CollectionPane::onCreate() {
  SpriteButton::onCreate();
  setSize(Width, Height);
  // The picture takes the tap, for the whole strip.
  addChild({.width = Width, .height = Height}, Res::getImage("collection/bg"));
  // The labels take no touches, so a tap on one of them still reaches the picture beneath.
  level_ = add<GameLabel>({.x = 66, .y = 6, .touchable = false}, "", LabelStyle{.size = 14});
  name_ = add<GameLabel>({.x = 116, .y = 6, .width = Width - 122, .touchable = false}, "",
                         LabelStyle{.size = 14});
  intro_ = add<GameLabel>({.x = 66, .y = 32, .width = Width - 72, .touchable = false}, "",
                          LabelStyle{.size = 13});
  on(Event::Triggered, this, &CollectionPane::openBook);
}

void CollectionPane::openBook() {
  Global::windowMgr()->open(WindowIds::WINDOW_COLLECTION_LAYER);
}

}  // namespace pelor::ui::collection
