#pragma once

#include <memory>
#include <string>

namespace engine {

/// Hands an address to the program that the user has chosen for its kind.
class Opener {
 public:
  virtual ~Opener() = default;

  /// The desktop's, unless another has been put in its place for this run.
  static Opener& Current();
  static void Use(std::unique_ptr<Opener> opener);

  /// Shows a page in the browser. What is no web address is refused with a log line.
  void OpenUrl(const std::string& url);
  /// Starts a letter in the mail program.
  void ComposeEmail(const std::string& body, const std::string& subject, const std::string& sendTo);

 private:
  virtual void Open(const std::string& address) = 0;
};

}  // namespace engine
