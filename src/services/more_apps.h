#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"

namespace engine {
class HttpRequest;
class Texture;
}  // namespace engine

namespace zorpa {

/// Asks the storage host for the XML list of the makers' other apps.
engine::HttpRequest RequestMoreAppsFeed();

/// One thumbnail of the feed.
struct XML_Scroll {
  std::string Imagelink;
  std::string ImageClicklink;
};

/// Fills a strip with thumbnails of the makers' other apps. The feed and its pictures are cached
/// until the host's version text changes.
class MoreAppsThumb : public engine::Object {
 public:
  /// The strip shows no more than the first so many entries of the feed. It scrolls, but a child
  /// looks at the first few, and each picture costs a download.
  static constexpr int kMostThumbs = 12;
  /// The side of a thumbnail, in pixels, to which its picture is shrunk.
  static constexpr int kThumbSide = 150;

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
  /// Empty for bytes that are no picture, and once the strip has gone.
  Ref<engine::Texture> DecodeThumb(std::string_view picture) const;
  void DisplaySingleThumb(Ref<engine::Texture> picture, const std::string& url) const;

  bool versionIncreased = false;
  Ref<Node> content_scroll;
  Ref<Node> contentCanvas_scroll;
  std::vector<XML_Scroll> xmlContents_scroll;
};

}  // namespace zorpa
