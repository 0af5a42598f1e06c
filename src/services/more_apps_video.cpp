/*
 * Downloads the feed of other apps, prepares one randomly picked video and shows it once it can
 * play. OnCreated starts the download, which fills urls and then calls Prepare. From there a
 * player error drops the current entry and prepares another, while OnUpdate waits for a prepared
 * video and starts it. Both paths, and the tap that opens the app's link, rely on currentPlaying
 * being an index into urls.
 */
#include "services/more_apps_video.h"

#include "engine/audio/video_player.h"
#include "engine/core/random.h"
#include "engine/platform/http.h"
#include "engine/platform/xml.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "services/addresses.h"
#include "services/more_apps.h"
#include "services/ui_manager.h"

namespace zorpa {

using engine::IsWebAddress;
using engine::XmlElement;

void MoreAppsVideo::OnCreated() {
  gameText = GetComponentInChildren<engine::Text>(engine::Search::All);
  imageObj = GetComponentInChildren<engine::RawImage>(engine::Search::All);
  screen = GetComponentInChildren<engine::VideoPlayer>(engine::Search::All);
  ShowChildren(false);
  // Keeps the picture invisible until OnUpdate has a texture to give it.
  imageObj->SetColor(engine::kClear);
  if (!IsSet(Address::StorageHost) || !engine::Network::IsReachable()) return;
  screen->GetNode()->SetActive(true);
  screen->OnError.Subscribe(this, [this](const std::string&) { DropCurrentEntry(); });
  Start(DownloadFeed());
}

void MoreAppsVideo::ShowChildren(bool shown) const {
  for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(shown);
}

engine::Routine MoreAppsVideo::DownloadFeed() {
  const auto request = RequestMoreAppsFeed();
  co_await request.Done();
  if (!request.Succeeded()) co_return engine::Log("{}", request.Error());
  if (const auto feed = XmlElement::Parse(request.Body())) ReadEntries(*feed);
  Prepare();
}

void MoreAppsVideo::ReadEntries(const XmlElement& feed) {
  for (const XmlElement* link : feed.Select("LOAD/Link")) {
    Entry entry{link->Attribute("AppName"), link->Attribute("VideoLink"),
                link->Attribute("AppLink").append(ReferalID)};
    // Both addresses must pass, so the player and the tap handler use them without a further
    // check.
    if (IsWebAddress(entry.VideoLink) && IsWebAddress(entry.AppLink))
      urls.push_back(std::move(entry));
  }
}

void MoreAppsVideo::Prepare() {
  // This is reached after an empty or unreadable feed, and also once DropCurrentEntry has removed
  // the last entry.
  if (urls.empty()) return engine::Log("Ganda XML");
  // Since tries is not reset, the twelfth failure ends the search even if urls still holds
  // entries.
  if (tries == kMostTries) return engine::Log("None of {} videos would play", kMostTries);
  ++tries;
  currentPlaying = engine::Random::Range(0, static_cast<int>(urls.size()));
  gameText->SetText(urls[currentPlaying].AppName);
  screen->SetUrl(urls[currentPlaying].VideoLink);
  screen->Prepare();
}

void MoreAppsVideo::DropCurrentEntry() {
  if (urls.empty()) return;
  engine::Log("VideoLink error");
  urls.erase(urls.begin() + currentPlaying);
  Prepare();
}

void MoreAppsVideo::OnUpdate() {
  // Polled each frame: nothing happens until the player is ready, and nothing again while it
  // plays.
  if (!screen->IsPrepared() || screen->IsPlaying()) return;
  ShowChildren(true);
  imageObj->SetColor(engine::kWhite);
  imageObj->SetTexture(screen->GetTexture());
  screen->Play();
}

void MoreAppsVideo::OnPointerClick(const engine::PointerEvent&) {
  if (!urls.empty() && screen->IsPrepared()) OpenForGrownUp(urls[currentPlaying].AppLink);
}

}  // namespace zorpa
