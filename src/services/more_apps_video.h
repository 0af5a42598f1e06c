#pragma once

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

/// Plays the video of one app of the feed, picked at random. Its children stay hidden until then.
class MoreAppsVideo : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view ReferalID =
      "&referrer=utm_source%3Dvideo_moreapps%26utm_medium%3Dmirrowen_videomoreapps"
      "%26utm_campaign%3Dvideo_moreapps";
  /// A visit tries no more videos than this, as many as the strip shows pictures: each costs a
  /// download, and a feed may list any number that fail.
  static constexpr int kMostTries = 12;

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
  int tries = 0;
  std::vector<Entry> urls;
  Ref<engine::Text> gameText;
  Ref<engine::RawImage> imageObj;
  Ref<engine::VideoPlayer> screen;
};

}  // namespace zorpa
