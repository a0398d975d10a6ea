#pragma once

#include <memory>
#include <utility>

#include "engine/base/ByteReader.h"
#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace pelor {

/// The content of a file, shared by all who asked for it. Each reader has its own position.
class SharedBytes : public Object {
 public:
  explicit SharedBytes(Bytes bytes) : bytes_(std::make_shared<const Bytes>(std::move(bytes))) {}
  explicit SharedBytes(std::shared_ptr<const Bytes> bytes) : bytes_(std::move(bytes)) {}

  /// Both are valid for as long as this object lives.
  ByteView view() const { return *bytes_; }
  ByteReader reader() const { return ByteReader(view()); }

  /// A hold on the bytes that may pass to another thread.
  const std::shared_ptr<const Bytes>& shared() const { return bytes_; }

 private:
  std::shared_ptr<const Bytes> bytes_;
};

}  // namespace pelor
