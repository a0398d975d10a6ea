#include "ui/toolkit/common/StorePage.h"

#include "engine/base/Callback.h"
#include "engine/runtime/Application.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::StorePage {
namespace {

void sayNotOpened() {
  if (const auto windows = Global::windowMgr()) windows->showMsg(Lang::BrowserNotOpened());
}

}  // namespace

bool open(const std::string& page) {
  Callback<void()> failed;
  if (const auto windows = Global::windowMgr()) failed = {windows, [] { sayNotOpened(); }};
  if (page.empty() || !Application::current().openInBrowser(page, std::move(failed))) {
    sayNotOpened();
    return false;
  }
  return true;
}

}  // namespace pelor::StorePage
