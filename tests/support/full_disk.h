#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zorpa {

/// While it lives, no file takes more than a few bytes.
class FullDisk {
 public:
  FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const rlimit tiny{4, oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
  }

 private:
  void (*oldHandler)(int);
  rlimit oldLimit{};
};

}  // namespace zorpa
