#pragma once

#include <string>
#include <string_view>

#include "common/vocabulary.h"

namespace zorpa {

/// The places outside the machine. Each is a setting of the content that an environment variable
/// overrides, and with none set nothing is ever sent.
enum class Address { WebHost, StorageHost, StorePage };

/// Empty unless it is set to a web address. A `path` is joined on with one "/".
std::string AddressOf(Address address, std::string_view path = {});
inline bool IsSet(Address address) { return !AddressOf(address).empty(); }

/// Hides a control that could only fail for want of an address.
class NeedsAddress : public engine::Component {
 public:
  static void Describe(engine::Schema<NeedsAddress>& schema);

 protected:
  void OnEnabled() override;

 private:
  Address address = Address::WebHost;
};

}  // namespace zorpa
