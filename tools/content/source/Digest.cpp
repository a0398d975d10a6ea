/*
 * Wraps GLib's SHA-1 and Base64 functions, whose results are allocated strings that `adopt` copies
 * and then frees.
 */
#include "tools/content/source/Digest.h"

#include <glib.h>

namespace pelor::content {
namespace {

std::string adopt(gchar* text) {
  std::string copy = text;
  g_free(text);
  return copy;
}

}  // namespace

std::string digest(std::string_view text) {
  return adopt(g_compute_checksum_for_data(G_CHECKSUM_SHA1, asBytes(text).data(), text.size()));
}

std::string toBase64(ByteView data) {
  return adopt(g_base64_encode(data.data(), data.size()));
}

}  // namespace pelor::content
