/*
 * Shows a title band, three column captions and a list, then asks the server for the winners. The
 * answer arrives in onWinners, which either fills the list with WinnerListCell rows or adds a
 * label saying that there are none. The list itself exists from the start and stays empty until
 * then.
 */
#include "ui/turntable/WinnerListPane.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/RecordLists.h"
#include "game/records/TurntableWinnerDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/turntable/WinnerListCell.h"

namespace pelor::ui::turntable {
namespace {

constexpr double bandHeight = 30;
constexpr double captionsY = 38;
constexpr double listY = 62;
// The result code with which the server says that nobody has won yet.
constexpr int noWinners = 1;

}  // namespace

WinnerListPane::~WinnerListPane() = default;

void WinnerListPane::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = bandHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  add<GameLabel>(
      {.y = 6, .width = Width}, Lang::WinnerList(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  const LabelStyle caption{
      .color = AssetsPack::LABEL_YELLOW, .size = 14, .align = TextAlign::Center};
  add<GameLabel>({.y = captionsY, .width = 180}, Lang::Time(), caption);
  add<GameLabel>({.x = 180, .y = captionsY, .width = 220}, Lang::WinnerName(), caption);
  add<GameLabel>({.x = 400, .y = captionsY, .width = 160}, Lang::WinNum(), caption);
  // Takes the height that is left under the captions: 320 - 62 = 258.
  list_ = add<GameList>({.y = listY, .width = Width, .height = Height - listY});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);
  // Sent last, when list_ exists for the answer to fill.
  Global::rpc()->RequestTurntableWinner().callback(this, &WinnerListPane::onWinners);
}

void WinnerListPane::onWinners(int result, RecordList<TurntableWinnerDB> winners) {
  // The pane may have been closed while the request was under way.
  if (isDisposed()) return;
  // Must come before the test for emptiness: a list holding only absent entries then counts as
  // having no winners. It also spares the cells a null item.
  winners = withoutAbsent(std::move(winners));
  if (result == noWinners || winners.empty()) {
    // Indented by 40 on both sides, which leaves 480 for the centred text to wrap in.
    noWinner_ = add<GameLabel>({.x = 40, .y = listY + 60, .width = Width - 80}, Lang::NoWinner(),
                               LabelStyle{.color = AssetsPack::LABEL_WHITE,
                                          .size = 16,
                                          .align = TextAlign::Center,
                                          .wrap = true});
    return;
  }
  list_->setRows<WinnerListCell>(winners);
}

}  // namespace pelor::ui::turntable
