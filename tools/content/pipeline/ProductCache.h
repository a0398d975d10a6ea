#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/content/pipeline/Job.h"

namespace pelor::content {

/// Products of earlier builds, by the fingerprints of their jobs. Any number of threads, builds
/// and checkouts may share its folder. What another version of the builder made is never found.
class ProductCache {
 public:
  explicit ProductCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// None if the product is missing or damaged.
  std::optional<Product> find(const std::string& fingerprint) const;
  void store(const std::string& fingerprint, const Product& product) const;

  /// Deletes what no build has asked for in a week.
  void prune() const;

 private:
  std::filesystem::path fileFor(const std::string& fingerprint) const;

  std::filesystem::path folder_;
};

}  // namespace pelor::content
