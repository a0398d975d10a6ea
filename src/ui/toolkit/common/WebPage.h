#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace pelor::WebPage {

/// Opens an http or https page in the player's browser. When none can show it, the player is told
/// that no browser could open the page: at once, and false given, when the desktop refuses it, or
/// on a later turn when the desktop's opener finds no browser, also once the screen that asked has
/// gone, and then only once the dialogs that came up meanwhile have closed. `notOpened` is called
/// then too, at once, unless its owner has gone.
bool open(const std::string& address, Callback<void()> notOpened = {});

}  // namespace pelor::WebPage
