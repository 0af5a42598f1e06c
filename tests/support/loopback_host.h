/*
 * Runs an HTTP server on a thread of its own and a free local port, so that tests can script
 * replies and look at what was sent. Serve fills a table of replies by path, and one handler for
 * GET and POST looks the path up there and records the form fields it received. The test thread
 * and the server's threads share both tables, so each access takes the mutex.
 */
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace zorpa {

/// A web server in this process, which answers as it is told.
class LoopbackHost {
 public:
  using Form = std::map<std::string, std::string>;

  LoopbackHost() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      // The server's own form reader refuses more than a few kilobytes.
      httplib::Params fields;
      httplib::detail::parse_query_text(request.body, fields);
      received[request.path].emplace_back(fields.begin(), fields.end());
      // A path that was never given a reply gets a 404, but its request is recorded all the same.
      const auto reply = replies.find(request.path);
      std::tie(response.status, response.body) =
          reply == replies.end() ? Reply{404, ""} : reply->second;
    };
    server.Get(".*", handle);
    // The request is taken by value because the body arrives in pieces, which are gathered in the
    // copy before the common handler sees it.
    server.Post(".*", [handle](httplib::Request request, httplib::Response& response,
                               const httplib::ContentReader& read) {
      read([&](const char* bytes, std::size_t size) {
        return !request.body.append(bytes, size).empty();
      });
      handle(request, response);
    });
    // Binding before the thread starts makes the port known, and lets the constructor return only
    // once the server runs.
    host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackHost() { server.stop(); }

  void Serve(const std::string& path, std::string body, int status = 200) {
    const std::scoped_lock lock(mutex);
    replies[path] = {status, std::move(body)};
  }
  /// The fields of each request to `path` so far.
  std::vector<Form> Requests(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return received[path];
  }

  std::string host;

 private:
  using Reply = std::pair<int, std::string>;

  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::map<std::string, std::vector<Form>> received;
  httplib::Server server;
  // Declared last so that it is destroyed first: its join waits for the stopped server to finish
  // while the server, the tables and the mutex still exist.
  std::jthread serving;
};

}  // namespace zorpa
