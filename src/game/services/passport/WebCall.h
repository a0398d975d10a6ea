#pragma once

#include <string>

#include "engine/runtime/Http.h"
#include "engine/runtime/Json.h"

namespace pelor {

/// "<base>/api.php?M=Login&A=<action>", or the empty address for an empty base.
std::string loginActionUrl(const std::string& base, std::string_view action);

/// The POST that passport, pay and SDK services all take: the arguments as JSON in the field "G".
HttpRequest webCall(std::string url, Json::Array arguments);

}  // namespace pelor
