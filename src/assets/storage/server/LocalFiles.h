#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pelor {

/// Finds a file of the content storage: in the storage folder, else in "<application id>/storage"
/// of the user's documents, else in the install folder. A file that is nowhere gets its place in
/// the storage folder, where new files are written.
std::filesystem::path getFileRef(std::string_view name);

/// `getFileRef` of a pool file.
std::filesystem::path getPoolItem(std::uint32_t hash);

/// The name of a resource version's index on the device. Throws `Error` for a version that could
/// lead out of the index folder.
std::string getIndexPath(std::string_view resVersion);

}  // namespace pelor
