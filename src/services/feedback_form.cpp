/*
 * Sends the typed message to the web host together with a description of the device. Send() closes
 * the screen first and leaves the post to a routine on the GameManager, so the result reaches the
 * log and not the player.
 */
#include "services/feedback_form.h"

#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/addresses.h"
#include "services/player_info.h"

namespace zorpa {
namespace {

constexpr std::string_view kFeedbackPath = "zorpa/dwell-oro-feedback.php";

// Starts with blank lines, since it is joined directly to the end of the player's message.
std::string DeviceReport() {
  namespace Device = engine::Device;
  return fmt::format(
      "\n\n\nApp Name - {}\nApp version - {}\nDevice Model - {}\nDevice Type - {}"
      "\nOperating System - {}\nSystem Memory Size - {} MB\nProcessor Type - {}"
      "\nGraphics Device Name - {}\nGraphics Memory Size - {} MB",
      kProductName, Device::AppVersion(), Device::Model(), Device::Type(),
      Device::OperatingSystem(), Device::MemoryMegabytes(), Device::Processor(),
      Device::GraphicsName(), Device::GraphicsMemoryMegabytes());
}

}  // namespace

void FeedbackForm::Describe(engine::Schema<FeedbackForm>& schema) {
  schema.Field("feedback", &FeedbackForm::feedback)
      .Field("send", &FeedbackForm::send)
      .Action("Send", &FeedbackForm::Send)
      .Action("Close", &FeedbackForm::Close);
}

void FeedbackForm::Open() {
  ScreenManager::SetScreen(ScreenManager::LoadScreen("Feedback").As<FeedbackForm>());
}

void FeedbackForm::Send() {
  // Copied before OnBack() closes the screen that owns the input field.
  const std::string typed = feedback->GetText();
  OnBack();
  if (typed.empty()) return engine::Log("***** feedback is empty *****");
  // Started on the GameManager because a routine of this screen would depend on a screen that is
  // closing.
  GameManager::Instance()->Start(Request(engine::HttpRequest::Post(
      AddressOf(Address::WebHost, kFeedbackPath), {{"message", typed + DeviceReport()}})));
}

// Static, and takes the request by value, so it needs nothing from the form while it waits.
engine::Routine FeedbackForm::Request(engine::HttpRequest www) {
  co_await www.Done();
  engine::Log("{}", www.Succeeded() ? "Form upload complete!" : www.Error());
}

}  // namespace zorpa
