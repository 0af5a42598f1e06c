/*
 * Fills in and runs the panel on which the player accepts the terms. OnStarted() picks the wording
 * by whether a web host is set, and AcceptedTermsAndConditions() stores the answer, runs the
 * caller's action and removes the panel. IsConsentAgreed() reads the stored answer back, so that
 * callers can tell whether the panel is needed.
 */
#include "services/consent_dialog.h"

#include "app/localization.h"
#include "engine/platform/ad_consent.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "services/addresses.h"
#include "services/ui_manager.h"

namespace zorpa {

void ConsentDialog::Describe(engine::Schema<ConsentDialog>& schema) {
  using Self = ConsentDialog;
  schema.Field("headerText", &Self::headerText)
      .Field("privacyPolicyText", &Self::privacyPolicyText)
      .Field("termsOfServiceText", &Self::termsOfServiceText)
      .Field("confirm", &Self::confirm)
      .Field("termsConditions", &Self::termsConditions)
      .Action("AcceptedTermsAndConditions", &Self::AcceptedTermsAndConditions)
      .Action("OpenPrivacyPolicyLink", &Self::OpenPrivacyPolicyLink)
      .Action("OpenTermsOfServicesLink", &Self::OpenTermsOfServicesLink);
}

// With no stored answer and the status NotRequired this is false, so the panel has to ask. Any
// other status gives true even when nothing is stored.
bool ConsentDialog::IsConsentAgreed() {
  return engine::Preferences::Has(CONSENT_AGREEMENT) ||
         engine::ConsentService::Current().Status() != engine::ConsentStatus::NotRequired;
}

void ConsentDialog::OnStarted() {
  // Without the web host there are no pages to agree to, and nothing that is made leaves the
  // machine.
  if (IsSet(Address::WebHost)) {
    headerText->SetText(Localize("privacy & terms", "Privacy & Terms"));
    termsConditions->SetText(Localize("new_terms_of_service",
                                      "When you play the game, you confirm and agree to the terms "
                                      "of service and privacy policy"));
  } else {
    headerText->SetText(Localize("privacy", "Privacy"));
    termsConditions->SetText(
        Localize("stays_on_device", "Everything made in Zorpa stays on this device."));
  }
  confirm->SetText(Localize("continue", "Continue"));
  privacyPolicyText->SetText(Localize("privacy_policy", "Privacy Policy"));
  termsOfServiceText->SetText(Localize("terms_of_service_text", "Terms Of Service"));
}

void ConsentDialog::AcceptedTermsAndConditions() {
  constexpr float kLingerSeconds = 1;
  // Stored before the action runs, so an action that calls IsConsentAgreed() already gets true.
  engine::Preferences::SetString(CONSENT_AGREEMENT, "Accepted");
  if (action) action();
  // The panel vanishes at once, but its node lives one second longer before it is destroyed.
  GetNode()->SetActive(false);
  engine::Destroy(GetNode(), kLingerSeconds);
}

void ConsentDialog::OpenPrivacyPolicyLink() {
  OpenForGrownUp(AddressOf(Address::WebHost, "privacypolicy-zorpa.php"));
}

void ConsentDialog::OpenTermsOfServicesLink() {
  OpenForGrownUp(AddressOf(Address::WebHost, "terms_of_service.php"));
}

}  // namespace zorpa
