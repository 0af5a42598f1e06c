/*
 * Runs web requests with curl on the calling thread. Each has a Transfer with a multi handle of
 * its own, which moves on only when something polls it: its constructor, IsDone or the wait from
 * Done. It ends once, in Finish or Fail, and the body is filled only on success. Reachability is
 * judged separately, from the machine's network adapters.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include "engine/core/app_static.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

// Empty until SetReachable is called. After that its value wins over the adapters, a false one
// included.
AppStatic<std::optional<bool>> fixedReachability;

// Names and values are escaped one by one, so that an "&" or "=" inside them can't split the form:
// a = "1&2" and b = "x" give a=1%262&b=x.
std::string Encode(const HttpForm& form) {
  std::string encoded;
  for (const auto& [name, value] : form) {
    if (!encoded.empty()) encoded += '&';
    encoded += UrlEscape(name) + '=' + UrlEscape(value);
  }
  return encoded;
}

bool IsConnected(const ifaddrs& adapter) {
  // An adapter without an address has a null pointer here.
  const int family = adapter.ifa_addr ? adapter.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (adapter.ifa_flags & IFF_RUNNING) &&
         !(adapter.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool IsWebAddress(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

std::string UrlEscape(const std::string& text) {
  // curl allocates the escaped text, so curl_free has to release it. It is null on failure.
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), int(text.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

class HttpRequest::Transfer {
 public:
  Transfer(const std::string& url, const std::optional<std::string>& form, HttpLimits limits)
      : limits(limits) {
    if (!IsWebAddress(url)) {
      // The transfer is then done from the start and has no handles, which is why the destructor
      // tests `multi`.
      Fail(fmt::format("\"{}\" is no web address", url));
      return;
    }
    easy.reset(curl_easy_init());
    multi.reset(curl_multi_init());
    if (!easy || !multi) throw std::bad_alloc();
    Configure(url);
    // curl copies the form, as the string is gone before the transfer ends. Setting it also turns
    // the request into a POST.
    if (form) curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, form->c_str());
    curl_multi_add_handle(multi.get(), easy.get());
    // Gets the request going now instead of at the caller's first poll.
    Poll();
  }
  // curl holds a pointer to this object for Receive, so it must stay at one address.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle has to leave the multi handle before either is cleaned up. Members are
    // destroyed in reverse order, so `easy` goes first.
    if (multi) curl_multi_remove_handle(multi.get(), easy.get());
  }

  bool Poll() {
    if (done) return true;
    int count = 0;
    // Does what it can without waiting for the network. There is a single transfer in this multi
    // handle, so the first message read below is about its end; the counts aren't needed.
    if (const CURLMcode code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
      Fail(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      Finish(message->data.result);
    }
    return done;
  }

  bool done = false;
  std::string body;
  std::string error;

 private:
  void Configure(const std::string& url) {
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A checked peer may not pass the request on to an unchecked one.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     url.starts_with("https") ? "https" : kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(limits.seconds * 1000));
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish reports
    // as too large. An answer of exactly the limit still fits.
    if (self.received.size() + count > self.limits.bytes) return 0;
    self.received.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    // Whole division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and fails.
    if (status / 100 != 2) return Fail(fmt::format("HTTP status {}", status));
    // Until here the bytes lie in `received`, so Body never shows part of an answer.
    body = std::move(received);
    done = true;
  }

  void Fail(std::string problem) {
    error = std::move(problem);
    done = true;
  }

  HttpLimits limits;
  std::string received;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, &curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, &curl_easy_cleanup};
};

HttpRequest HttpRequest::Get(const std::string& url, HttpLimits limits) {
  return HttpRequest(std::make_shared<Transfer>(url, std::nullopt, limits));
}

HttpRequest HttpRequest::Post(const std::string& url, const HttpForm& form, HttpLimits limits) {
  return HttpRequest(std::make_shared<Transfer>(url, Encode(form), limits));
}

bool HttpRequest::IsDone() const { return transfer->Poll(); }

Wait HttpRequest::Done() const {
  // The condition holds a share of the transfer, so the wait works even after the request object
  // is gone. Each test also moves the transfer on.
  return Until([transfer = transfer] { return transfer->Poll(); });
}

// Doesn't poll, so it can turn true only after IsDone, the wait or the first poll has seen the
// end.
bool HttpRequest::Succeeded() const { return transfer->done && transfer->error.empty(); }

const std::string& HttpRequest::Error() const { return transfer->error; }

const std::string& HttpRequest::Body() const { return transfer->body; }

bool Network::IsReachable() {
  if (*fixedReachability) return **fixedReachability;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the whole list on either return below.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> adapters(first, &freeifaddrs);
  for (const ifaddrs* adapter = first; adapter; adapter = adapter->ifa_next) {
    if (IsConnected(*adapter)) return true;
  }
  return false;
}

void Network::SetReachable(bool reachable) { *fixedReachability = reachable; }

}  // namespace engine
