#include "assets/storage/update/PackageSignature.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "engine/base/Error.h"
#include "engine/runtime/Files.h"

namespace pelor {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

Owned<EVP_PKEY, EVP_PKEY_free> readPublicKey(const std::filesystem::path& file) {
  const Owned<BIO, BIO_free> source(BIO_new_file(file.c_str(), "r"));
  EVP_PKEY* key = source ? PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr) : nullptr;
  if (!key) throw Error("no public key in {}", file.string());
  return Owned<EVP_PKEY, EVP_PKEY_free>(key);
}

}  // namespace

void verifyPackageSignature(const std::filesystem::path& package, ByteView signature,
                            const std::filesystem::path& keyFile) {
  const auto key = readPublicKey(keyFile);
  const Bytes content = readFile(package);
  const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  if (!context ||
      EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestVerify(context.get(), signature.data(), signature.size(), content.data(),
                       content.size()) != 1) {
    throw Error("the signature does not fit the package");
  }
}

}  // namespace pelor
