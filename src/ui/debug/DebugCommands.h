#pragma once

#include <span>

#include "ui/debug/debugCell.h"

namespace pelor::ui::debug {

/// The input rows of the GM window.
std::span<const debugCell::Command> debugCommands();

}  // namespace pelor::ui::debug
