#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace zorpa {

/// A program that the build put beside the tests.
std::filesystem::path BuiltProgram(const std::string& name);

/// A running shell command, whose output and errors are read together.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  /// Ends it if it still runs.
  ~Process();

  /// With its line break; empty once the output has ended.
  std::string ReadLine();
  std::string ReadRest();
  void Signal(int signal) const;
  /// Its exit status, or -1 when a signal killed it.
  int Wait();

 private:
  pid_t id = 0;
  std::unique_ptr<FILE, int (*)(FILE*)> output{nullptr, fclose};
};

}  // namespace zorpa
