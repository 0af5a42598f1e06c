#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

/// An http or https address.
bool IsWebAddress(std::string_view text);
/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEscape(const std::string& text);

struct HttpLimits {
  float seconds = 20;
  std::size_t bytes = std::size_t{16} << 20;
};

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// One web request, sent when it is made and cancelled when it is dropped. Only http and https are
/// spoken, and the peer's certificate is checked.
///
///     HttpRequest request = HttpRequest::Get(address);
///     co_await request.Done();
///     if (!request.Succeeded()) Log("{}", request.Error());
class HttpRequest {
 public:
  static HttpRequest Get(const std::string& url, HttpLimits limits = {});
  /// The fields go URL-encoded.
  static HttpRequest Post(const std::string& url, const HttpForm& form, HttpLimits limits = {});

  /// Moves the transfer on without blocking.
  bool IsDone() const;
  Wait Done() const;

  /// It is done, and the answer had a status in the 200s.
  bool Succeeded() const;
  /// Empty unless it has failed.
  const std::string& Error() const;
  /// Empty unless it has succeeded.
  const std::string& Body() const;

 private:
  class Transfer;

  explicit HttpRequest(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}

  std::shared_ptr<Transfer> transfer;
};

namespace Network {
/// Whether the device is connected to any network. Sends nothing.
bool IsReachable();
/// Fixes that answer until the app ends, for scripted play.
void SetReachable(bool reachable);
}  // namespace Network

}  // namespace engine
