#include <cstdlib>
#include <string_view>

#include "assets/storage/server/VersionFile.h"

namespace pelor {
namespace {

/// What the update check relies on in the section that it is given.
void check(const VersionInfo& info, std::string_view appVersion) {
  if (info.appVer != VersionStringToSVNRevision(info.appVerStr)) std::abort();
  if (info.appVer != VersionStringToSVNRevision(appVersion)) std::abort();
  for (const std::string_view line : {info.appVerStr, info.resVer, info.appStatus}) {
    if (line.find('\n') != std::string_view::npos) std::abort();
  }
}

}  // namespace
}  // namespace pelor

/// The first line is the version of the application that asks; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const std::string_view appVersion = input.substr(0, end);
  const std::string_view file = end == std::string_view::npos ? "" : input.substr(end + 1);
  if (const auto info = findVersionInfo(file, appVersion)) check(*info, appVersion);
  findVersionInfo(input, "1.0.0");
  return 0;
}
