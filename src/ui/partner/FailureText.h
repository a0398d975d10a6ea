#pragma once

#include <string_view>

namespace pelor::ui::partner {

/// Shows the text that the request has for a refusal with this code, if it has one.
void showFailure(std::string_view request, int result);

}  // namespace pelor::ui::partner
