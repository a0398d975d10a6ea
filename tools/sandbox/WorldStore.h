#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace pelor::sandbox {

class Passport;
struct World;

/// Keeps a sandbox's world, with its passport's accounts, in a file from one start to the next.
/// Each change writes the whole file anew under a temporary name, synced and renamed, so that a
/// process killed at any moment leaves the world as the last or the last but one change left it.
class WorldStore : public Object {
 public:
  /// `world` and `passport` must outlive the store.
  WorldStore(std::filesystem::path file, World& world, Passport& passport)
      : file_(std::move(file)), world_(world), passport_(passport) {}

  /// Reads the file, if there is one, into the world and the passport, in which nobody has entered
  /// yet. A file that cannot be read, for whatever reason, or that another version wrote, is moved
  /// aside, which the line on stderr names, and the world begins afresh. Throws if it cannot be
  /// moved.
  void load();
  /// Writes the file if the world or the accounts have changed since it was read or last written.
  /// A failure is told on stderr, once until a write succeeds again; each change tries again.
  void save();

  const std::filesystem::path& file() const { return file_; }

 private:
  void setAside(std::string_view reason);

  std::filesystem::path file_;
  World& world_;
  Passport& passport_;
  /// What the file holds.
  Bytes written_;
  bool isFailing_ = false;
};

}  // namespace pelor::sandbox
