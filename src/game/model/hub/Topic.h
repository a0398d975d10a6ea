#pragma once

// What the header of every topic of `DataManager` needs, and no more: all screens include these.

#include <string>
#include <vector>

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor {

class CppServerAPI;
class DataManager;

}  // namespace pelor
