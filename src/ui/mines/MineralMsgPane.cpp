/*
 * Builds the battle log's pane and fills it with one request to the server. The frame, close
 * button, list and a hidden notice are made first, then the request goes out, and the base class's
 * stage handler runs last. The answer either fills the list and decides whether the notice shows
 * or, on failure, changes neither.
 */
#include "ui/mines/MineralMsgPane.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/model/common/RecordLists.h"
#include "game/records/MineralMessageDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/mines/MineralMsgCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mines {

MineralMsgPane::MineralMsgPane() : ScaleDisplayObjectAnimatable(Width, Height) {}

MineralMsgPane::~MineralMsgPane() = default;

void MineralMsgPane::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (Width - 262) / 2, .y = 2, .width = 262, .height = 33},
           Res::getScale9Image("ui/ui", "title_bg"));
  add<GameLabel>(
      {.y = 8, .width = Width}, Lang::Mineral_MsgTitle(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  close_ = add<GameImageButton>({.x = Width - 40, .y = -8});
  close_->packImage("ui/ui", "close");
  close_->on(Event::Triggered, this, &MineralMsgPane::closePane);

  // The cells are 619 wide in a pane of 628, which leaves 4.5 to each side; the list is 333 - 60 =
  // 273 high.
  list_ = add<GameList>({.x = (Width - MineralMsgCell::Width) / 2,
                         .y = 44,
                         .width = MineralMsgCell::Width,
                         .height = Height - 60});
  list_->setLayout(VerticalLayout{.gap = 10});
  // The lines are only for reading, so a tap selects none.
  list_->setSelectable(false);
  list_->setItemRendererType<MineralMsgCell>();

  // The fights alone stand in the log; a player whose mines have seen none is told so, rather than
  // left before a blank frame.
  empty_ = add<GameLabel>({.y = Height / 2 - 12, .width = Width}, Lang::Mineral_NoFights(),
                          LabelStyle{.color = kWhite, .size = 18, .align = TextAlign::Center});
  // Hidden while the answer is awaited, so that a log still on its way isn't taken for an empty
  // one.
  empty_->setVisible(false);

  // The callback holds its own references to the list and the notice, so both objects still exist
  // when the answer comes, however late.
  const Ref<GameList> list = list_;
  const Ref<GameLabel> empty = empty_;
  Global::rpc()->RequestMineralMessage().callback(
      this, [list, empty](int result, const RecordList<MineralMessageDB>& entries) {
        // A result other than 0 is a refusal. The list may also have been disposed by the time of
        // the answer, and must not be filled then.
        if (result != 0 || list->isDisposed()) return;
        const auto lines = withoutAbsent(entries);
        list->setDataProvider(lines);
        // Judged by the filtered lines, not the raw answer, so the notice agrees with what the
        // list really holds.
        empty->setVisible(lines.empty());
      });
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

void MineralMsgPane::closePane() {
  // Holds a reference for the length of the call, as removing the popup may drop the last other
  // one while this method still runs.
  const Ref<MineralMsgPane> self = this;
  Global::windowMgr()->removePopUp(self, true);
}

}  // namespace pelor::ui::mines
