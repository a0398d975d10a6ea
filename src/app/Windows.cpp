#include "app/Windows.h"

#include "game/data/WindowIds.h"
#include "ui/debug/DebugLayer.h"
#include "ui/level/LevelLayer.h"
#include "ui/login/account/BoundAccountLayer.h"
#include "ui/prompts/PrompMsgLayer.h"
#include "ui/task/QuestLayer.h"
#include "ui/task/QuestTalk.h"
#include "ui/task/TaskLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor {

void provideWindows() {
  using WindowTable::provide;
  provide<ui::login::BoundAccountLayer>(WindowIds::WINDOW_BOUND_ACCOUNT);
  provide<ui::debug::DebugLayer>(WindowIds::WINDOW_DEBUG_LAYER);
  provide<ui::task::TaskLayer>(WindowIds::WINDOW_TASK);
  provide<ui::level::LevelLayer>(WindowIds::WINDOW_LEVELLAYER);
  provide<ui::task::QuestLayer>(WindowIds::WINDOW_QUEST_LAYER);
  provide<ui::task::QuestTalk>(WindowIds::WINDOW_QUESTTALK);
  provide<ui::prompts::PrompMsgLayer>(WindowIds::WINDOW_PROMPMSG_LAYER);
}

}  // namespace pelor
