#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Color.h"

namespace pelor {
class Image;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::signin {

/// The days of the current month by the device's own calendar, 28 to 31: both sign-in grids show
/// no more cells than that.
int daysOfThisMonth();
/// The month of the device's own calendar, 1 to 12.
int monthOfYear();

/// A reward that the sheets know; an item of the server's that they lack shows as an empty icon
/// with no name, so this gives null for it.
Ref<ResourceDB> knownReward(int type, int count, int id);

/// The picture of a day's plate, where a cell of either grid shows it.
Ref<Image> dayPlate(bool bright);
/// The veil of a claimed day, hidden at first: the plate's own shape in black at alpha 0.6, where
/// the plate lies, so that it darkens the day and not the rim of the cell around it, which the
/// neighbouring cells overlap.
Ref<Image> dayVeil();
/// The tint of a mark that stands on a claimed day over its plate's edge (the VIP badge, the top
/// mark): the mark lies above the veil, darkened as much as the veil darkens what lies under it, so
/// that no part of it beyond the plate stays bright.
inline constexpr Rgb veiledTint = 0x666666;

}  // namespace pelor::ui::signin
