#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class IiconBaseData;

/// Opens the tooltip of an item or a hero, or of a reward of either, of silver, gold or stamina.
/// Any other record opens nothing; nor does one whose sheet row is missing, which is traced.
void showDefaultTooltip(const Ref<IiconBaseData>& data);

}  // namespace pelor
