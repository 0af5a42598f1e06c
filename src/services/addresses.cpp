/*
 * Looks up outside addresses, from an environment variable first and the content settings second,
 * and switches off controls whose address is not set.
 */
#include "services/addresses.h"

#include <cstdlib>

#include "engine/platform/http.h"
#include "engine/scene/assets.h"
#include "engine/scene/schema.h"

namespace zorpa {
namespace {

struct Setting {
  const char* key;
  const char* variable;
};
/// In the order of `Address`.
constexpr Setting kSettings[] = {{"webHost", "ZORPA_WEB_HOST"},
                                 {"storageHost", "ZORPA_STORAGE_HOST"},
                                 {"storeUrl", "ZORPA_STORE_URL"}};

}  // namespace

std::string AddressOf(Address address, std::string_view path) {
  const auto& [key, variable] = kSettings[static_cast<int>(address)];
  const char* given = std::getenv(variable);
  // A variable that is set wins even if it holds no web address. The result is then empty, with no
  // return to the content setting.
  std::string url = given ? given : engine::Assets::Settings()["addresses"][key].AsString();
  if (!engine::IsWebAddress(url)) return {};
  // Only the end of `url` is checked, so `path` should come without a leading slash.
  if (!path.empty() && !url.ends_with('/')) url += '/';
  return url.append(path);
}

void NeedsAddress::Describe(engine::Schema<NeedsAddress>& schema) {
  schema.Field("address", &NeedsAddress::address);
}

void NeedsAddress::OnEnabled() {
  if (!IsSet(address)) GetNode()->SetActive(false);
}

}  // namespace zorpa
