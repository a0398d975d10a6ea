#include "ui/toolkit/common/WebPage.h"

#include <utility>

#include "engine/runtime/Application.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::WebPage {
namespace {

void sayNotOpened() {
  if (const auto windows = Global::windowMgr()) windows->showMsg(Lang::BrowserNotOpened());
}

}  // namespace

bool open(const std::string& address, Callback<void()> notOpened) {
  // The word is the window manager's, so that it comes after the screen that asked has gone. It
  // keeps clear of a dialog that came up meanwhile, such as the rewards of the deed that the page
  // was opened for, and waits for it to close.
  Callback<void()> failed = notOpened;
  if (const auto windows = Global::windowMgr()) {
    failed = {windows, [mark = WindowManager::markPopUps(), notOpened] {
                if (const auto later = Global::windowMgr())
                  later->showMsgClearOf(mark, Lang::BrowserNotOpened());
                notOpened();
              }};
  }
  if (!Application::current().openInBrowser(address, std::move(failed))) {
    sayNotOpened();
    notOpened();
    return false;
  }
  return true;
}

}  // namespace pelor::WebPage
