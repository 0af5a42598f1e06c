/*
 * Turns inotify's event stream into a list of file names. The constructor opens one descriptor,
 * Add puts folders on it, and Take drains what has queued up for all of them.
 */
#include "support/folder_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <system_error>

namespace zorpa {

FolderWatch::FolderWatch() : descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "inotify");
}

FolderWatch::~FolderWatch() { close(descriptor); }

void FolderWatch::Add(const std::filesystem::path& folder, std::uint32_t events) {
  if (inotify_add_watch(descriptor, folder.c_str(), events) < 0) {
    throw std::system_error(errno, std::generic_category(), folder.string());
  }
}

std::vector<std::string> FolderWatch::Take(std::chrono::milliseconds patience) {
  pollfd readable{descriptor, POLLIN};
  poll(&readable, 1, int(patience.count()));
  std::vector<std::string> names;
  alignas(inotify_event) char buffer[4096];
  // The descriptor does not block, so read fails once the queue is empty, and that ends the loop.
  for (ssize_t size; (size = read(descriptor, buffer, sizeof buffer)) > 0;) {
    for (const char* at = buffer; at < buffer + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      // An event about the watched folder itself has no name and is listed as an empty string.
      names.emplace_back(event->len > 0 ? event->name : "");
      // The length includes the padding after the name, so this lands on the next event.
      at += sizeof *event + event->len;
    }
  }
  return names;
}

}  // namespace zorpa
