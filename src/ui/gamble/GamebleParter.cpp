/*
 * Sets up the gamble window and turns it between the chooser and the details page. Once the
 * picture pack has loaded, the two balances and the first page are added. From then on the pages
 * report to one handler, which changes the page kind and the chosen type together before it makes
 * the next page.
 */
#include "ui/gamble/GamebleParter.h"

#include "assets/res/fle/AnimationPack.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/records/ResourceDB.h"
#include "ui/gamble/DetailsContent.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/TypeListCotent.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/PageTurn.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::gamble {

GamebleParter::GamebleParter() : GameWindows(800, Enums::fullHeight), pages_(make<PageTurn>()) {}

GamebleParter::~GamebleParter() = default;

int GamebleParter::off() const {
  // Half the spare height, cut to a whole number: 45 spare gives 22.
  return static_cast<int>((height() - MoveSprite::Height) / 2);
}

const Ref<MoveSprite>& GamebleParter::page() const {
  return pages_->page();
}

void GamebleParter::initialize() {
  load_.pack("ui/chouka", {this, &GamebleParter::onPackLoaded});
}

void GamebleParter::onPackLoaded(const Ref<AnimationPack>& pack) {
  // Kept before any page is made, because `makePage` hands it on.
  pack_ = pack;
  const auto purse = [this](int type, double x) {
    add<ResIconLabel>({.x = x, .y = off() + 8.0},
                      ResourceAmount{.type = type, .color = AssetsPack::LABEL_YELLOW})
        ->addEventHandler();
  };
  purse(Enums::eResourceType_Money, 250);
  purse(Enums::eResourceType_Gold, 420);
  showPage(makePage(kind_));
}

Ref<MoveSprite> GamebleParter::makePage(int kind) {
  Ref<MoveSprite> page;
  if (kind == details) {
    page = make<DetailsContent>(
        Callback<void(const Ref<GamebleInfo>&)>(this, &GamebleParter::drawWith), chosen_);
  } else {
    page = make<TypeListCotent>();
  }
  page->amk = pack_;
  page->pageHandler = {this, &GamebleParter::turn};
  page->setY(off());
  return page;
}

void GamebleParter::showPage(const Ref<MoveSprite>& page) {
  addChild(page);
  pages_->show(page);
}

void GamebleParter::turn(const Ref<Object>& chosen) {
  // The chooser passes the type chosen, the detail page's back button nothing.
  const auto model = refCast<GamebleDate>(chosen);
  // Ignored while another page is still sliding in, so a second tap cannot change the kind in the
  // middle of a turn.
  if (pages_->incoming() || !page()) return;
  if (kind_ == chooser && model) {
    // Set before `makePage`, which passes the chosen type to the details page.
    chosen_ = model;
    kind_ = details;
    pages_->turn(*this, makePage(details), true);
  } else if (kind_ == details && !model) {
    chosen_ = nullptr;
    kind_ = chooser;
    pages_->turn(*this, makePage(chooser), false);
  }
}

Ref<DetailsContent> GamebleParter::detailPage() const {
  return refCast<DetailsContent>(page());
}

void GamebleParter::onDispose() {
  // `selected_` is not cleared with the rest: a reply to ten gold draws that comes after closing
  // still reads it, to tell whether the draw was free.
  drawing_.release();
  load_.cancel();
  pack_ = nullptr;
  pages_->dispose();
  chosen_ = nullptr;
  drawn_.clear();
  reveal_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::gamble
