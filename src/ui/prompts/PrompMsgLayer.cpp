#include "ui/prompts/PrompMsgLayer.h"

#include <utility>

#include "assets/res/Res.h"
#include "engine/base/Trace.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/model/DataManager.h"
#include "game/records/PromptDB.h"
#include "ui/prompts/PrompListCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::prompts {
namespace {

/// Takes every prompt out of the model. One whose text is unknown is left out.
RecordList<PromptDB> takePrompts() {
  RecordList<PromptDB> shown;
  for (const auto& prompt : std::exchange(Global::dataMgr()->prompLists(), {})) {
    if (SheetErrorCodeData::findByPK(prompt->StrId)) {
      shown.push_back(prompt);
    } else {
      trace("There is no prompt {}", prompt->StrId.value());
    }
  }
  return shown;
}

}  // namespace

void PrompMsgLayer::initialize() {
  addChild({.width = width(), .height = height()},
           Res::getScale9Image("ui/main", "slow_prompt_bg"));
  // Centred over the window, whatever the title's length in the game's language.
  add<GameLabel>({.y = 15, .width = width()}, Lang::Message(),
                 LabelStyle{.size = 20, .align = TextAlign::Center});
  const auto list = add<GameList>({.x = 20, .y = 60, .width = PrompListCell::Width, .height = 325});
  list->setLayout(VerticalLayout{});
  list->setSelectable(false);
  auto prompts = takePrompts();
  if (prompts.empty()) {
    // The list stays empty; a line in its place says so, or the window reads as not loaded.
    add<GameLabel>(
        {.x = 20, .y = 60 + 325 / 2 - 12, .width = PrompListCell::Width}, Lang::NoMessages(),
        LabelStyle{.color = AssetsPack::LABEL_LIGHTBROWN, .size = 18, .align = TextAlign::Center});
  }
  list->setRows<PrompListCell>(std::move(prompts));
}

}  // namespace pelor::ui::prompts
