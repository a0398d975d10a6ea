// Feeds the input as the body of a reply of the passport or the pay service: it is read as the
// passport client reads every reply, then as each of the replies that the client knows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "game/data/Environment.h"
#include "game/data/common/Substitute.h"
#include "game/services/passport/PHPconnect.h"
#include "game/services/passport/ServerEntry.h"

namespace pelor {
namespace {

/// Picks the French part of a text in several languages.
class FrenchEdition : public Environment {
 public:
  std::int64_t wallMillis() const override { return 0; }
  std::int64_t utcOffsetMillis(std::int64_t /*wallMillis*/) const override { return 0; }
  std::string channelId() const override { return "fr"; }
  std::string versionLabel() const override { return "1"; }
  Ref<Object> delayCall(Callback<void()> /*function*/, double /*seconds*/) override { return {}; }
};

/// What the values of a reply must survive: being written and read back unchanged.
void checkRoundTrip(const Json& values) {
  const auto again = Json::parse(values.dump());
  if (!again || !(*again == values)) std::abort();
}

/// The account behind the game's id and one separator, as the e-mail sign-in and the account code
/// take it.
std::size_t accountLength(const Json& value) {
  const std::string text = value.toString();
  return text.size() > 5 && text.starts_with("fr01") ? text.substr(5).size() : 0;
}

std::size_t readServerList(const Json& values) {
  std::size_t read = 0;
  for (const ServerEntry& entry : ServerEntry::listFrom(values)) {
    const auto status = split(entry.status.value_or(""), "|");
    read += entry.serverName.size() + entry.loginUrl.size() + entry.payUrl.size();
    read += status.size() > 1 ? toUint32(parseNumber(status[1])) % 2 : status.front().size();
  }
  return read;
}

std::size_t readNotice(const Json& values) {
  try {
    return Common::replaceString(values[0].toString()).size() +
           Common::replaceString(values[1].toString()).size();
  } catch (const Error&) {
    return 0;  // A sheet reference of the notice finds no game data here.
  }
}

/// How much it read, which is of no interest.
std::size_t read(std::string_view body) {
  const auto values = PHPconnect::valuesOf(body);
  if (!values) return 0;
  checkRoundTrip(*values);
  if (!values->isArray()) return 0;
  // The error reply, which is shown as it comes.
  if ((*values)[0] == Json("err10000")) return (*values)[1].toString().size();

  const Json& v = *values;
  std::size_t sink = 0;
  // Login: result, passport id, address, account, login time, token.
  sink += static_cast<std::size_t>(v[0].toInt()) + v[2].toString().size() + v[3].toString().size();
  sink += static_cast<std::size_t>(v[4].toInt()) + (v[5].isNull() ? 0 : v[5].toString().size());
  // Default server: server id, world. Binding, e-mail and passwords: result, account.
  sink += static_cast<std::size_t>(v[1].toInt()) + accountLength(v[1]) + accountLength(v[0]);
  // Web checkout: result, checkout address.
  sink += v[0].toInt() == 100 ? v[1].toString().size() : 0;
  return sink + readServerList(v) + readNotice(v);
}

}  // namespace
}  // namespace pelor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const pelor::FrenchEdition edition;
  static_cast<void>(pelor::read({reinterpret_cast<const char*>(data), size}));
  return 0;
}
