/*
 * Fills a scrolling strip with thumbnails that link to other apps. A run first compares the
 * version text of the host with the stored one and drops the cached folders when they differ. It
 * then reads the feed, from the cache if possible, and shows a picture for each accepted entry,
 * again trying the cache first. The routine runs on the GameManager and can outlast the strip's
 * nodes, so it tests them again after waiting.
 */
#include "services/more_apps.h"

#include <algorithm>
#include <map>

#include "app/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/xml.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "services/addresses.h"
#include "services/ui_manager.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;
using engine::HttpRequest;
using engine::IsWebAddress;
using engine::XmlElement;

constexpr std::string_view kFeedPath = "xmlForThumbs/ZorpaLarkwood.xml";
constexpr std::string_view kVersionPath = "versionInfo/ZorpaLarkwood.txt";
constexpr const char* kFeedFile = "moreApps.xml";
constexpr std::string_view kVersionKey = "version";
// Begins with "&", so the link it is added to has to contain a "?" query already.
constexpr const char* kThumbReferrer = "&referrer=utm_source%3DZorpa-Larkwood-homescreenicon";

/// Short, as the cached strip waits for it.
constexpr engine::HttpLimits kVersionLimits{.seconds = 5, .bytes = 1024};

// "a/b/cat.png" gives "cat.png". Without a slash, rfind returns npos, and adding 1 wraps to 0, so
// the whole text is kept. A link that ends in a slash gives an empty name, which IsPlainFileName()
// refuses.
std::string FileNameOf(const std::string& link) { return link.substr(link.rfind('/') + 1); }

bool IsPlainFileName(std::string_view name) {
  constexpr std::size_t kLongest = 200;
  // Takes an unsigned char, because as a negative char a byte of a non-ASCII letter would count as
  // less than a blank.
  const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\'; };
  // Refusing a leading dot covers "." and ".." as well as hidden files.
  return !name.empty() && name.size() <= kLongest && !name.starts_with('.') &&
         std::ranges::none_of(name, isOdd);
}

// The feed decides both the address that is opened and the name of the cache file, so both are
// checked before an entry is used.
bool IsSafe(const XML_Scroll& entry) {
  return IsWebAddress(entry.Imagelink) && IsWebAddress(entry.ImageClicklink) &&
         IsPlainFileName(FileNameOf(entry.Imagelink));
}

std::optional<std::string> ReadCached(const std::string& file, const fs::path& directory) {
  if (!MoreAppsThumb::IsFilePresent(file, directory)) return std::nullopt;
  return engine::ReadFile(directory / file);
}

// A failed write is only logged: the picture or feed is still in memory, and the next run
// downloads it again.
void Cache(const fs::path& file, std::string_view bytes) {
  try {
    engine::DataFolder::Write(file, bytes);
  } catch (const std::system_error& error) {
    engine::LogException(error);
  }
}

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) engine::LogError("Cannot make {}: {}", folder.string(), error.message());
}

// Files that lie directly in the folder stay. A missing folder gives an empty iteration, so
// nothing happens.
void DeleteSubFolders(const fs::path& folder) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_directory(ignored)) fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace

HttpRequest RequestMoreAppsFeed() {
  return HttpRequest::Get(AddressOf(Address::StorageHost, kFeedPath),
                          {.bytes = XmlElement::kMaxSize});
}

MoreAppsThumb::MoreAppsThumb() { MakeFolder(LocalMoreAppsPath()); }

fs::path MoreAppsThumb::LocalMoreAppsPath() { return engine::DataFolder::Path() / "MoreApps"; }

fs::path MoreAppsThumb::XMLForThumbsPath() { return LocalMoreAppsPath() / "XmlForThumbs"; }

fs::path MoreAppsThumb::ThumbsCachePath() { return LocalMoreAppsPath() / "ThumbsCache"; }

// Makes the directory as a side effect, which brings the cache folders back after
// DeleteSubFolders().
bool MoreAppsThumb::IsFilePresent(const std::string& fileToSearch, const fs::path& directory) {
  MakeFolder(directory);
  std::error_code ignored;
  return fs::exists(directory / fileToSearch, ignored);
}

void MoreAppsThumb::OpenLink(const std::string& url) { OpenForGrownUp(url + kThumbReferrer); }

// Stops an earlier run first, so two runs never fill the same list or strip. Without a storage
// host the strip is left as it is.
void MoreAppsThumb::DisplayMoreAppsThumb_Scroll(Ref<Node> content, Ref<Node> contentCanvas) {
  moreAppsRoutine.Stop();
  if (!IsSet(Address::StorageHost)) return;
  content_scroll = content;
  contentCanvas_scroll = contentCanvas;
  moreAppsRoutine = GameManager::Instance()->Start(DownloadAndDisplayThumb_Scroll());
}

engine::Routine MoreAppsThumb::DownloadAndDisplayThumb_Scroll() {
  co_await IsVersionIncreased();
  // The flag is cleared as it is read, so one version change empties the cache once.
  if (std::exchange(versionIncreased, false)) DeleteSubFolders(LocalMoreAppsPath());
  xmlContents_scroll.clear();
  co_await DownloadXmlData();
  co_await engine::NextFrame();
  if (!contentCanvas_scroll) co_return;
  // Hidden until DisplaySingleThumb() shows it again, so a strip without a single picture stays
  // out of sight.
  contentCanvas_scroll->SetActive(false);
  co_await DownloadSpriteAndDisplay_Scroll();
}

// Despite the name, any difference counts: with "1.2" stored, "1.1" also sets the flag. When the
// host cannot be reached the flag stays as it was and the cached strip is used.
engine::Routine MoreAppsThumb::IsVersionIncreased() {
  const auto request =
      HttpRequest::Get(AddressOf(Address::StorageHost, kVersionPath), kVersionLimits);
  co_await request.Done();
  if (!request.Succeeded()) co_return engine::Log("Error");

  const std::string known = engine::Preferences::GetString(kVersionKey, "0.0");
  engine::Log("versionInfo = {} currentVersion = {}", request.Body(), known);
  if (request.Body() == known) co_return;
  engine::Log("version not matched - download xml");
  engine::Preferences::SetString(kVersionKey, request.Body());
  versionIncreased = true;
}

engine::Routine MoreAppsThumb::DownloadXmlData() {
  const auto cached = ReadCached(kFeedFile, XMLForThumbsPath());
  // A cached feed that no longer parses falls through to the download. It has added no entries by
  // then, since DownloadXmlContents() returns false before its loop.
  if (cached && DownloadXmlContents(*cached)) co_return;

  const HttpRequest request = RequestMoreAppsFeed();
  co_await request.Done();
  if (!request.Succeeded() || !DownloadXmlContents(request.Body())) co_return engine::Log("Error");
  // Written only after the feed has parsed, so a broken reply is not kept for the next run.
  Cache(XMLForThumbsPath() / kFeedFile, request.Body());
}

// True means that the feed has a LOAD element, even if no entry was accepted. Entries beyond
// kMostThumbs are dropped without a message.
bool MoreAppsThumb::DownloadXmlContents(std::string_view feed) {
  const auto document = XmlElement::Parse(feed);
  if (!document || document->Select("LOAD").empty()) return false;
  for (const XmlElement* element : document->Select("LOAD/Icon/Bottom")) {
    XML_Scroll entry{element->Attribute("Imagelink"), element->Attribute("ImageClicklink")};
    if (!IsSafe(entry)) {
      engine::LogWarning("Refused the thumbnail {}", Json(entry.Imagelink).Dump());
    } else if (xmlContents_scroll.size() < kMostThumbs) {
      xmlContents_scroll.push_back(std::move(entry));
    }
  }
  return true;
}

engine::Routine MoreAppsThumb::DownloadSpriteAndDisplay_Scroll() {
  // Entries that share a cache file share its picture, decoded once.
  std::map<std::string, Ref<engine::Texture>> pictures;
  for (const XML_Scroll& entry : xmlContents_scroll) {
    if (!content_scroll) co_return;
    const std::string fileName = FileNameOf(entry.Imagelink);
    // A reference into the map, so a picture decoded below is kept for later entries. References
    // to std::map elements stay valid when others are added.
    Ref<engine::Texture>& picture = pictures[fileName];
    if (!picture) {
      const auto cached = ReadCached(fileName, ThumbsCachePath());
      if (cached) picture = DecodeThumb(*cached);
    }
    // Also reached when a cached file does not decode; the fresh download then replaces it.
    if (!picture) {
      const auto request = HttpRequest::Get(entry.Imagelink);
      co_await request.Done();
      // The feed stays cached, so ending the strip here would end it at every launch.
      if (!request.Succeeded()) {
        engine::Log("error = {}", request.Error());
        continue;
      }
      picture = DecodeThumb(request.Body());
      // Bytes that are not a picture are never cached, or each later run would read them in vain.
      if (picture) Cache(ThumbsCachePath() / fileName, request.Body());
    }
    if (picture) DisplaySingleThumb(picture, entry.ImageClicklink);
  }
}

Ref<engine::Texture> MoreAppsThumb::DecodeThumb(std::string_view picture) const {
  // The strip can disappear during a download. The empty result then keeps the caller from caching
  // or showing anything.
  if (!content_scroll) return nullptr;
  return engine::Texture::FromPng(content_scroll, picture, kThumbSide);
}

void MoreAppsThumb::DisplaySingleThumb(Ref<engine::Texture> picture, const std::string& url) const {
  const Ref<Node> thumb = engine::CreateNode("MoreApps", content_scroll);
  const auto rect = thumb->AddComponent<engine::RectTransform>();
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({kThumbSide, kThumbSide});
  thumb->AddComponent<engine::UiImage>()->SetSprite(engine::Sprite::Create(picture, {0, 1}));
  // The link is captured by value, since the entry it comes from is gone once the list is cleared.
  thumb->AddComponent<engine::Button>()->OnClick.Subscribe(thumb, [url] { OpenLink(url); });

  // Runs for each thumbnail, so the strip appears with the first picture and does not wait for the
  // rest.
  contentCanvas_scroll->SetActive(true);
  contentCanvas_scroll->GetComponent<engine::Animator>()->Play("In");
}

}  // namespace zorpa
