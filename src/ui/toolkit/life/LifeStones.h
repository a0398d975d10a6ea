#pragma once

#include "game/model/common/RecordLists.h"

namespace pelor {

class LifeDB;

/// Whether the stone has a row and its quality has levels, so that its level, experience and
/// worth can be read. A stone from the server without them is left out of every list.
bool isReadable(const LifeDB& stone);
/// The stones of `stones` that are readable.
RecordList<LifeDB> readableOnly(const RecordList<LifeDB>& stones);

}  // namespace pelor
