#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"
#include "engine/ui/pointer.h"

namespace engine {
class RawImage;
class Text;
class VideoPlayer;
struct XmlElement;
}  // namespace engine

namespace zorpa {

/// One thumbnail of the feed.
struct XML_Scroll {
  std::string Imagelink;
  std::string ImageClicklink;
};

/// Fills a strip with thumbnails of the makers' other apps. The feed and its pictures are cached
/// until the host's version text changes.
class MoreAppsThumb : public engine::Object {
 public:
  MoreAppsThumb();

  /// `contentCanvas` is activated, and plays "In", once there is a thumbnail in `content`.
  void DisplayMoreAppsThumb_Scroll(Ref<Node> content, Ref<Node> contentCanvas);
  /// Behind the parental check.
  static void OpenLink(const std::string& url);

  /// Makes `directory` when it is missing.
  static bool IsFilePresent(const std::string& fileToSearch,
                            const std::filesystem::path& directory);
  static std::filesystem::path LocalMoreAppsPath();
  static std::filesystem::path XMLForThumbsPath();
  static std::filesystem::path ThumbsCachePath();

  engine::RoutineHandle moreAppsRoutine;

 private:
  engine::Routine DownloadAndDisplayThumb_Scroll();
  engine::Routine IsVersionIncreased();
  engine::Routine DownloadXmlData();
  /// False for text that is no feed.
  bool DownloadXmlContents(std::string_view feed);
  engine::Routine DownloadSpriteAndDisplay_Scroll();
  /// False for bytes that are no picture, and once the strip has gone.
  bool DisplaySingleThumb(std::string_view picture, const std::string& url) const;

  bool versionIncreased = false;
  Ref<Node> content_scroll;
  Ref<Node> contentCanvas_scroll;
  std::vector<XML_Scroll> xmlContents_scroll;
};

/// Plays the video of one app of the feed, picked at random. Its children stay hidden until then.
class MoreAppsVideo : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view ReferalID =
      "&referrer=utm_source%3Dvideo_moreapps%26utm_medium%3Dmirrowen_videomoreapps"
      "%26utm_campaign%3Dvideo_moreapps";

  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void OnCreated() override;

 private:
  struct Entry {
    std::string AppName;
    std::string VideoLink;
    std::string AppLink;
  };

  void OnUpdate() override;
  void ShowChildren(bool shown) const;
  engine::Routine DownloadFeed();
  void ReadEntries(const engine::XmlElement& feed);
  void Prepare();
  void DropCurrentEntry();

  int currentPlaying = 0;
  std::vector<Entry> urls;
  Ref<engine::Text> gameText;
  Ref<engine::RawImage> imageObj;
  Ref<engine::VideoPlayer> screen;
};

}  // namespace zorpa
