#include "ui/toolkit/common/StorePage.h"

#include <utility>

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

bool open(const std::string& page, Callback<void()> opened, Callback<void()> notOpened) {
  // The word reaches the player even when the one who asked has gone meanwhile.
  Callback<void()> failed;
  if (const auto windows = Global::windowMgr()) {
    failed = {windows, [notOpened] {
                sayNotOpened();
                notOpened();
              }};
  } else {
    failed = notOpened;
  }
  if (page.empty() || !Application::current().openInBrowser(page, failed, std::move(opened))) {
    sayNotOpened();
    notOpened();
    return false;
  }
  return true;
}

}  // namespace pelor::StorePage
