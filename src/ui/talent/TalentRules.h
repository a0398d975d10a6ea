#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Color.h"
#include "game/data/Row.h"

namespace pelor {
class Role;
class TalentProp;
struct SheetTalentOpenData;
}  // namespace pelor

namespace pelor::ui::talent {

/// The pack of the talent screens: rings, clips, and a picture and a name for each property.
inline constexpr const char* TalentPack = "ui/talent";
inline constexpr int TalentStone = 14;
/// How long a pane waits for the pack before it builds without it.
inline constexpr double PackPatience = 5;

/// Property `proIndex` of the hero's talent at `talentIndex`, or null where the hero, the talent
/// or the property is missing: the indexes may come from the server.
Ref<TalentProp> talentProp(const Ref<Role>& role, int talentIndex, int proIndex);

/// How much of its ring a property fills, 0 to 1. A property without a limit fills it when it
/// counts as full and leaves it empty otherwise.
double fillFraction(const TalentProp& prop);

/// The strip's colour of a value: the first band that holds it, orange outside all of them.
Rgb stripColor(int propId, int value);

/// The names of a property, empty when the sheet lacks it.
std::string propName(int propId);
std::string propShortName(int propId);

/// The prices of the talent at `talentIndex` (its slot less one).
Row<SheetTalentOpenData> slotPrices(int talentIndex);

/// Whether the talent pane may open; if not, says why.
bool isTalentOpen();

/// The names in the pack of a property's name clip and picture.
std::string propTextName(int propId);
std::string propImageName(int propId);

}  // namespace pelor::ui::talent
