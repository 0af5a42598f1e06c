#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/platform/http.h"
#include "engine/platform/opener.h"
#include "playtest/player.h"
#include "support/loopback_host.h"

namespace zorpa {

/// Points the game's three addresses at a server in this process.
class OnlineTest : public testing::Test, protected LoopbackHost {
 protected:
  OnlineTest() {
    setenv("ZORPA_WEB_HOST", host.c_str(), true);
    setenv("ZORPA_STORAGE_HOST", host.c_str(), true);
    setenv("ZORPA_STORE_URL", kStorePage, true);
  }
  ~OnlineTest() override { UnsetAddresses(); }

  static constexpr const char* kStorePage = "https://store.example/details?id=zorpa";

  static void UnsetAddresses() {
    for (const char* name : {"ZORPA_WEB_HOST", "ZORPA_STORAGE_HOST", "ZORPA_STORE_URL"})
      unsetenv(name);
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

  std::vector<std::string> opened;

 private:
  struct Recorder final : engine::Opener {
    explicit Recorder(std::vector<std::string>& opened) : opened(opened) {}
    void Open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string>& opened;
  };
};

}  // namespace zorpa
