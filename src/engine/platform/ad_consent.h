#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// What the ads or the consent service says when it fails.
struct AdError {
  int code = 0;
  std::string message;

  std::string Text() const;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
  bool underAgeOfConsent = false;
  /// The test devices are treated as if they were there.
  std::string debugGeography;
  std::vector<std::string> testDeviceIds;
};

/// Asks whether ads may be shown. Every answer comes in a later step, on the main thread.
class ConsentService : public Object {
 public:
  using Answer = std::function<void(std::optional<AdError>)>;

  /// The local one, unless another has been put in its place for this run.
  static ConsentService& Current();
  static void Use(std::unique_ptr<ConsentService> service);

  virtual void Update(const ConsentRequest& request, Answer answer) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;

  virtual bool IsFormAvailable() const = 0;
  virtual void LoadForm(Answer onLoaded) = 0;
  virtual void ShowForm(Answer onDismissed) = 0;

  /// Whether the settings must offer a way to change the answer.
  virtual bool ArePrivacyOptionsRequired() const = 0;
  virtual void ShowPrivacyOptionsForm(Answer onDismissed) = 0;
};

}  // namespace engine
