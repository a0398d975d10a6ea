#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Bytes.h"

namespace pelor {

/// Checks the ".sig" file of a package: the package's version on a line of its own, then the
/// signature that `openssl dgst -sha256 -sign` makes of that line and the package together, by the
/// RSA or EC key whose public half is the PEM file `keyFile`. Gives the version, which is signed so
/// that an older package can't be served again in place of a newer one. Throws `Error` unless the
/// signature is good. Safe on any thread.
std::string verifyPackageSignature(const std::filesystem::path& package, ByteView sigFile,
                                   const std::filesystem::path& keyFile);

}  // namespace pelor
