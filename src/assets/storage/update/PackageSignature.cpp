/*
 * Checks a package against a signature file by splitting that file at its first newline:
 * everything up to and including the newline is signed text, the rest is the raw signature. The
 * digest takes the version line first and the package's content second, so a change to either
 * fails the check. The version is returned only after the check has passed.
 */
#include "assets/storage/update/PackageSignature.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "engine/base/Error.h"
#include "engine/runtime/Files.h"

namespace pelor {
namespace {

// The deleter is a stateless integral_constant, which converts to the free function it holds when
// the unique_ptr calls it.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

Owned<EVP_PKEY, EVP_PKEY_free> readPublicKey(const std::filesystem::path& file) {
  const Owned<BIO, BIO_free> source(BIO_new_file(file.c_str(), "r"));
  EVP_PKEY* key = source ? PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr) : nullptr;
  if (!key) throw Error("no public key in {}", file.string());
  return Owned<EVP_PKEY, EVP_PKEY_free>(key);
}

}  // namespace

std::string verifyPackageSignature(const std::filesystem::path& package, ByteView sigFile,
                                   const std::filesystem::path& keyFile) {
  const std::string_view text = asText(sigFile);
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd == 0 || lineEnd == std::string_view::npos) {
    throw Error("the signature names no version");
  }
  // The newline belongs to the signed bytes. For "1.2\n" followed by the signature, lineEnd is 3,
  // the line is 4 bytes and the signature starts at byte 4.
  const ByteView versionLine = sigFile.first(lineEnd + 1);
  const ByteView signature = sigFile.subspan(lineEnd + 1);

  const auto key = readPublicKey(keyFile);
  const Bytes content = readFile(package);
  const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  // Only 1 counts as success: OpenSSL gives 0 for a mismatch and may give a negative value for
  // other errors.
  if (!context ||
      EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestVerifyUpdate(context.get(), versionLine.data(), versionLine.size()) != 1 ||
      EVP_DigestVerifyUpdate(context.get(), content.data(), content.size()) != 1 ||
      EVP_DigestVerifyFinal(context.get(), signature.data(), signature.size()) != 1) {
    throw Error("the signature does not fit the package");
  }
  return std::string(text.substr(0, lineEnd));
}

}  // namespace pelor
