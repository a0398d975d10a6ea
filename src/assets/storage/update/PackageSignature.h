#pragma once

#include <filesystem>

#include "engine/base/Bytes.h"

namespace pelor {

/// Checks a signature made by `openssl dgst -sha256 -sign`, against the RSA or EC public key in the
/// PEM file `keyFile`. Throws `Error` unless it is good. Safe on any thread.
void verifyPackageSignature(const std::filesystem::path& package, ByteView signature,
                            const std::filesystem::path& keyFile);

}  // namespace pelor
