/*
 * Opens web pages and mail drafts by starting xdg-open with an address. OpenUrl checks its address
 * and ComposeEmail builds one, then both hand it to the installed opener's Open. The desktop
 * opener is made on first use and doesn't wait for the program it starts.
 */
#include "engine/platform/opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

AppStatic<std::unique_ptr<Opener>> current;

/// The address is the program's one argument, and no shell sees it.
class DesktopOpener final : public Opener {
  void Open(const std::string& address) override {
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    // A browser outlives the game, and must not inherit the data folder's lock.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&files); });
    // Closes descriptors from 3 up in the child; the three standard streams stay open.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    pid_t child = 0;
    // The error number is the return value; errno need not be set.
    if (const int error =
            posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ)) {
      return LogError("Cannot start {}: {}", program, std::strerror(error));
    }
    // Someone has to wait for the child or it stays a zombie; a detached thread does so without
    // holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  }
};

}  // namespace

Opener& Opener::Current() {
  if (!*current) Use(std::make_unique<DesktopOpener>());
  return **current;
}

void Opener::Use(std::unique_ptr<Opener> opener) { *current = std::move(opener); }

void Opener::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return LogError("\"{}\" is no web address", url);
  Open(url);
}

void Opener::ComposeEmail(const std::string& body, const std::string& subject,
                          const std::string& sendTo) {
  std::string recipient = UrlEscape(sendTo);
  constexpr std::string_view kEscapedAt = "%40";
  if (const auto at = recipient.rfind(kEscapedAt); at != recipient.npos) {
    recipient.replace(at, kEscapedAt.size(), "@");
  }
  Open(fmt::format("mailto:{}?subject={}&body={}", recipient, UrlEscape(subject), UrlEscape(body)));
}

}  // namespace engine
