#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/http.h"
#include "engine/platform/opener.h"
#include "playtest/player.h"

namespace zorpa {

/// Points the game's three addresses at a server in this process, which answers as it is told.
class OnlineTest : public testing::Test {
 protected:
  OnlineTest() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      // The server's own form reader refuses more than a few kilobytes.
      httplib::Params fields;
      httplib::detail::parse_query_text(request.body, fields);
      received[request.path].emplace_back(fields.begin(), fields.end());
      const auto reply = replies.find(request.path);
      std::tie(response.status, response.body) =
          reply == replies.end() ? Reply{404, ""} : reply->second;
    };
    server.Get(".*", handle);
    server.Post(".*", [handle](httplib::Request request, httplib::Response& response,
                               const httplib::ContentReader& read) {
      read([&](const char* bytes, std::size_t size) {
        return !request.body.append(bytes, size).empty();
      });
      handle(request, response);
    });
    host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    setenv("ZORPA_WEB_HOST", host.c_str(), true);
    setenv("ZORPA_STORAGE_HOST", host.c_str(), true);
    setenv("ZORPA_STORE_URL", kStorePage, true);
  }
  ~OnlineTest() override {
    server.stop();
    UnsetAddresses();
  }

  using Form = std::map<std::string, std::string>;
  static constexpr const char* kStorePage = "https://store.example/details?id=zorpa";

  static void UnsetAddresses() {
    for (const char* name : {"ZORPA_WEB_HOST", "ZORPA_STORAGE_HOST", "ZORPA_STORE_URL"})
      unsetenv(name);
  }

  void Serve(const std::string& path, std::string body, int status = 200) {
    const std::scoped_lock lock(mutex);
    replies[path] = {status, std::move(body)};
  }
  /// The fields of each request to `path` so far.
  std::vector<Form> Requests(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return received[path];
  }

  /// After each launch: there is a network, and what the game opens goes to `opened`.
  void Connect() {
    engine::Network::SetReachable(true);
    engine::Opener::Use(std::make_unique<Recorder>(opened));
  }
  void OpenHome(Player& player) {
    Connect();
    player.Open("HomeScreen");
    player.Wait(60);
  }
  static void TapSetting(Player& player, const std::string& name) {
    TapAndWait(player, "SettingsButton");
    TapAndWait(player, name);
  }
  static void TapAndWait(Player& player, const std::string& name) {
    player.Tap(name);
    player.Wait(20);
  }
  /// Types on the open gate's keys, and waits for its verdict.
  static void Answer(Player& player, const std::string& digits) {
    player.Wait(20);
    for (const char digit : digits) player.Tap(std::string("Keys/") + digit);
    player.Wait(100);
  }
  static void PassGate(Player& player) { Answer(player, "1985"); }
  /// Steps no faster than a server can answer.
  static void Await(Player& player, const std::function<bool()>& done) {
    const auto paced = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return done();
    };
    player.WaitUntil(paced, 10'000);
  }
  static bool IsShown(const Player& player, std::string_view name) {
    const Ref<Node> node = player.Find(name);
    return node && node->ActiveInHierarchy();
  }

  std::string host;
  std::vector<std::string> opened;

 private:
  using Reply = std::pair<int, std::string>;

  struct Recorder final : engine::Opener {
    explicit Recorder(std::vector<std::string>& opened) : opened(opened) {}
    void Open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string>& opened;
  };

  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::map<std::string, std::vector<Form>> received;
  httplib::Server server;
  std::jthread serving;
};

}  // namespace zorpa
