#pragma once

#include <string>

#include "engine/runtime/Http.h"
#include "engine/runtime/Json.h"

namespace pelor {

/// "<base>/api.php?M=Login&A=<action>", or the empty address for an empty base.
std::string loginActionUrl(const std::string& base, std::string_view action);

/// The POST that passport, pay and SDK services all take: the arguments as JSON in the field "G".
/// Plain http goes only to this machine and to the hosts that the settings name; the reply may
/// take 60 s in all.
HttpRequest webCall(std::string url, Json::Array arguments);

/// A GET of a JSON file, such as the server list, with the limits of `webCall`.
HttpRequest webFile(std::string url);

}  // namespace pelor
