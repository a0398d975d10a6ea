#pragma once

namespace pelor::ui::mines {

/// Turns the mines window to the page of a mine: its area first, then that page of it.
void turnToPageOf(int mineId, int area);

}  // namespace pelor::ui::mines
