#pragma once

#include <string>

#include "engine/render/Color.h"
#include "game/records/ObjBase.h"

namespace pelor {

class Role;
struct SheetRelationsFateData;

// The words and colours in which the fate screens describe a bonus of the relation-fate sheet.

/// The name of a quality level: the word of its colour, and "+" and its step where it has one.
/// A level that no grade holds reads as white.
std::string qualityName(int qualityLevel);

/// The name of the role row, or nothing for an id that the sheet lacks.
std::string roleSheetName(int roleId);

/// A display-only hero for an icon, or nothing for an id that the role sheet lacks: such a hero
/// has no picture, and its icon stays empty.
Ref<Role> displayHero(int roleId, int starLevel, int qualityLevel);

/// The row's partner as the player sees it: the owned hero, or else a display-only hero at the
/// row's thresholds of stars and quality; nothing for a partner that the role sheet lacks.
Ref<Role> shownPartner(const SheetRelationsFateData& row);

/// Whether the player owns the row's partner and it meets the row's quality and stars.
bool isFateMet(const SheetRelationsFateData& row);

/// Green for a bonus that is met, red for one that is not.
Rgb fateColor(const SheetRelationsFateData& row);

/// The bonus line of the row, `RolesRelationFate`, with `receiverName` as the hero that gains.
std::string relationFateLine(const SheetRelationsFateData& row, const std::string& receiverName);

}  // namespace pelor
