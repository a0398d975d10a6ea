#include <cstdlib>
#include <string_view>

#include "assets/storage/server/ContentServer.h"
#include "engine/base/Error.h"

namespace pelor {
namespace {

/// What the storage relies on in every key that was read.
void check(const SettingsFile& settings) {
  for (const auto& [key, value] : settings.values()) {
    if (key.empty() || key.find_first_of(" \t=\n") != std::string::npos || key.starts_with('#')) {
      std::abort();
    }
    if (value.find('\n') != std::string::npos || settings.value(key) != value) std::abort();
  }
}

}  // namespace
}  // namespace pelor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelor;
  const SettingsFile settings(std::string_view(reinterpret_cast<const char*>(data), size));
  check(settings);
  try {
    const ContentServer server(settings, SwitchUpdateInfo{.AreaID = "de", .packageName = "p"});
    server.getCDNUrl("zpool/0/0000001a.lz");
    server.getAppSpecCDNUrl("version.hex");
  } catch (const Error&) {
    // Settings without a content root or a platform are refused.
  }
  return 0;
}
