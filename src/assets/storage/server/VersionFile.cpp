/*
 * Reads the text file in which a server describes application versions, one section for each,
 * parted by lines of dashes. findVersionInfo splits the file, skips sections that are too short
 * and compares versions as numbers, not as text. The position of a line in its section decides its
 * meaning.
 */
#include "assets/storage/server/VersionFile.h"

#include <algorithm>
#include <array>

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

namespace pelor {
namespace {

using Lines = std::vector<std::string>;

// Line positions within a section, counted from 0. Changing their order changes the file format.
enum Line { AppVersion, ResVersion, ServerList, ApplyTime, Status, Editions };

/// The decimal integer at the start of a text, if there is one.
std::optional<double> leadingInteger(std::string_view text) {
  text = trim(text);
  // A sign alone is no number: for "-", start and end are both 1. "12b" gives 12.
  const std::size_t start = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  const std::size_t end = std::min(text.find_first_not_of("0123456789", start), text.size());
  if (end == start) return std::nullopt;
  return parseNumber(text.substr(0, end));
}

bool isSeparator(std::string_view line) {
  // A single dash is enough, but an empty line is content and keeps its position in the section.
  return !line.empty() && line.find_first_not_of('-') == std::string_view::npos;
}

std::vector<Lines> splitSections(std::string_view file) {
  std::vector<Lines> sections(1);
  for (std::string& line : split(file, "\n")) {
    if (line.ends_with('\r')) line.pop_back();
    if (isSeparator(line)) {
      sections.emplace_back();
    } else {
      sections.back().push_back(std::move(line));
    }
  }
  // The line feed that ends the file begins no further line.
  if (file.ends_with('\n')) sections.back().pop_back();
  return sections;
}

std::vector<SwitchUpdateInfo> readEditions(std::string_view line) {
  std::vector<SwitchUpdateInfo> editions;
  if (line.empty()) return editions;
  for (const std::string& item : split(line, "|")) {
    // "de,a.b|ru" gives two editions, the second with an empty package name.
    const auto parts = split(item, ",");
    editions.push_back({.AreaID = parts[0], .packageName = parts.size() > 1 ? parts[1] : ""});
  }
  return editions;
}

// Needs at least the five lines up to Status, which findVersionInfo checks first. Only the
// editions line may be absent.
VersionInfo readSection(const Lines& lines) {
  return {.appVerStr = lines[AppVersion],
          .appVer = VersionStringToSVNRevision(lines[AppVersion]),
          .resVer = lines[ResVersion],
          .serverListUrl = lines[ServerList],
          .resApplyTime = toInt32(leadingInteger(lines[ApplyTime]).value_or(0)),
          .appStatus = lines[Status],
          .switchArea = readEditions(lines.size() > Editions ? lines[Editions] : "")};
}

}  // namespace

std::optional<VersionInfo> findVersionInfo(std::string_view file, std::string_view appVersion) {
  const std::uint32_t wanted = VersionStringToSVNRevision(appVersion);
  for (const Lines& lines : splitSections(file)) {
    if (lines.size() <= Status) continue;
    if (VersionInfo info = readSection(lines); info.appVer == wanted) return info;
  }
  return std::nullopt;
}

std::uint32_t VersionStringToSVNRevision(std::string_view version) {
  constexpr std::array<double, 3> kWeights = {10000, 100, 1};
  const auto parts = split(version, ".");
  std::uint32_t sum = 0;
  // Parts after the third are ignored, and missing ones add nothing: "1.2" and "1.2.0" are both
  // 10200.
  for (std::size_t i = 0; i < std::min(parts.size(), kWeights.size()); ++i) {
    const auto number = leadingInteger(parts[i]);
    // A later part still adds to a sum that was reset: "1.x.3" goes 10000, 0, 3.
    sum = number ? toUint32(sum + *number * kWeights[i]) : 0;
  }
  return sum;
}

}  // namespace pelor
