#pragma once

#include <functional>
#include <string_view>

#include "common/vocabulary.h"

namespace engine {
class Text;
}

namespace zorpa {

/// The terms and privacy panel. It closes only by being accepted.
class ConsentDialog : public engine::Component {
 public:
  /// A preference; only its presence counts.
  static constexpr std::string_view CONSENT_AGREEMENT = "CONSENT_AGREEMENT";

  static void Describe(engine::Schema<ConsentDialog>& schema);

  /// Also true wherever the ad-consent service does the asking.
  static bool IsConsentAgreed();

  void AcceptedTermsAndConditions();
  void OpenPrivacyPolicyLink();
  void OpenTermsOfServicesLink();

  /// Runs on acceptance. May be empty.
  std::function<void()> action;

 protected:
  void OnStarted() override;

 private:
  Ref<engine::Text> headerText;
  Ref<engine::Text> privacyPolicyText;
  Ref<engine::Text> termsOfServiceText;
  Ref<engine::Text> confirm;
  Ref<engine::Text> termsConditions;
};

}  // namespace zorpa
