/*
 * Starts a shell command with its output and errors on one pipe, and reads that pipe as text. The
 * constructor spawns the child, ReadLine and ReadRest block until it writes or closes its end, and
 * Wait collects its status. A process id of zero means that there is no child left to signal or
 * wait for.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace zorpa {

std::filesystem::path BuiltProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(const std::string& command) {
  int ends[2];
  // Close-on-exec keeps the pipe's own ends out of the child, which keeps only the copies that
  // dup2 makes as its output and errors.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  output.reset(fdopen(ends[0], "r"));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int to : {STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_adddup2(&actions, ends[1], to);
  }
  // With exec, signals reach the program and not a shell in front of it.
  std::string shell = "sh", flag = "-c", line = "exec env " + command;
  char* arguments[] = {shell.data(), flag.data(), line.data(), nullptr};
  const int error = posix_spawnp(&id, "sh", &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the writing end, a reader would never see the end of the output.
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), command);
}

Process::~Process() {
  if (id == 0) return;
  Signal(SIGTERM);
  Wait();
}

std::string Process::ReadLine() {
  std::string line;
  // Stops after a line break or at the end of the output, so a last line without a break is still
  // returned.
  for (int c; !line.ends_with('\n') && (c = fgetc(output.get())) != EOF;) line += char(c);
  return line;
}

std::string Process::ReadRest() {
  std::string text;
  for (std::string line; !(line = ReadLine()).empty();) text += line;
  return text;
}

void Process::Signal(int signal) const {
  if (id != 0) kill(id, signal);
}

int Process::Wait() {
  int status = 0;
  // The id is cleared as it is used, so that later signals and the destructor leave alone a number
  // that the system may have given to another process.
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zorpa
