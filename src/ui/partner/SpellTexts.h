#pragma once

#include <string>

namespace pelor {
struct SheetSpellData;
}

namespace pelor::ui::partner {

/// The spell's `levelEffectDesc` with its placeholders filled in for the level `n` + 1, each value
/// rounded to two decimals and without its sign; line breaks as written in the sheet.
std::string spellEffectText(const SheetSpellData& spell, int n);
/// The spell's `levelpromptDesc` with what one level adds.
std::string levelPromptText(const SheetSpellData& spell);

}  // namespace pelor::ui::partner
