/*
 * Checks how the home screen and a room advertise other apps: the strip of thumbnails, the video
 * and the hub link. Most tests serve a feed and pictures from the loopback server, visit the home
 * screen, and compare what is shown with the requests that each path received. Those counts run
 * through the whole test, so one that stays the same means that the visit used the cache. A path
 * that was not served acts as a file that is gone.
 */
#include <filesystem>

#include "engine/audio/video_player.h"
#include "engine/core/files.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "services/globe_link.h"
#include "services/more_apps.h"
#include "services/more_apps_video.h"
#include "services/online_test.h"
#include "services/plugin_manager.h"

namespace zorpa {
namespace {

constexpr const char* kFeed = "/xmlForThumbs/ZorpaLarkwood.xml";
constexpr const char* kVersion = "/versionInfo/ZorpaLarkwood.txt";

class Promotion : public OnlineTest {
 protected:
  Promotion() {
    Serve(kVersion, "1");
    for (const char* path : {"/a.png", "/b.png"})
      Serve(path, engine::Image(8, 8, engine::kWhite).ToPng());
  }

  // Escapes nothing, so an & or a quotation mark in an argument would break the XML.
  static std::string Thumb(const std::string& picture,
                           const std::string& link = "https://a.example/?id=a") {
    return fmt::format(R"(<Icon><Bottom Imagelink="{}" ImageClicklink="{}"/></Icon>)", picture,
                       link);
  }
  /// Visits the home screen, and counts the thumbnails that it ends up with.
  int Visit(Player& player) {
    OpenHome(player);
    // Waits for the routine to end, however long the server takes, before the thumbnails are
    // counted. A hidden strip counts as none.
    Await(player, [] { return !PluginManager::Instance()->MoreAppsThumb().moreAppsRoutine; });
    player.Wait(40);
    return IsShown(player, "Strip") ? player.Find("View/Row")->ChildCount() : 0;
  }
};

TEST_F(Promotion, TheStripFillsAndComesFromItsCacheUntilTheVersionChanges) {
  Serve(kFeed, "<LOAD>" + Thumb(host + "/a.png") + Thumb(host + "/b.png") + "</LOAD>");
  Player player;
  EXPECT_EQ(Visit(player), 2);
  player.Tap("Row/MoreApps");
  PassGate(player);
  EXPECT_EQ(opened,
            std::vector<std::string>{
                "https://a.example/?id=a&referrer=utm_source%3DZorpa-Larkwood-homescreenicon"});
  EXPECT_EQ(Visit(player), 2);
  EXPECT_EQ(Requests("/a.png").size(), 1);

  // The pictures are the same, but a new version makes the cache stale, so a.png is fetched a
  // second time.
  Serve(kVersion, "2");
  EXPECT_EQ(Visit(player), 2);
  EXPECT_EQ(Requests("/a.png").size(), 2);

  // Nothing is expected to answer at this address, so after the relaunch the two thumbnails have
  // to come from what was stored.
  setenv("ZORPA_STORAGE_HOST", "http://127.0.0.1:1", true);
  player.Relaunch();
  EXPECT_EQ(Visit(player), 2);
  EXPECT_EQ(Requests("/a.png").size(), 2);
}

TEST_F(Promotion, AFeedOfManyBigPicturesKeepsAFewSmallOnesAndDecodesEachOnce) {
  Serve("/big.png", engine::Image(600, 400, engine::kWhite).ToPng());
  std::string feed;
  for (int i = 0; i < 40; ++i) feed += Thumb(host + "/big.png");
  // a.png stands last, beyond the most that a visit keeps, and so must not be requested.
  Serve(kFeed, "<LOAD>" + feed + Thumb(host + "/a.png") + "</LOAD>");
  Player player;
  ASSERT_EQ(Visit(player), MoreAppsThumb::kMostThumbs);
  const Ref<Node> row = player.Find("View/Row");
  const auto pictureOf = [&](int thumb) {
    return row->Child(thumb)->GetComponent<engine::UiImage>()->GetSprite()->Page();
  };
  // 600 by 400 shrinks to a quarter with its proportions kept. The thumbnails then have to share
  // this one page, not hold equal copies.
  EXPECT_EQ(pictureOf(0)->Size(), Vector2(150, 100));
  for (int thumb = 1; thumb < row->ChildCount(); ++thumb) EXPECT_EQ(pictureOf(thumb), pictureOf(0));
  EXPECT_EQ(Requests("/big.png").size(), 1);
  EXPECT_TRUE(Requests("/a.png").empty());
}

TEST_F(Promotion, NothingBadIsCachedOrShown) {
  Player player;
  // One is cut short, the other is well formed but no feed. Storing either would bring it back at
  // a later visit.
  for (const char* feed : {"<LOAD><Icon", "<html/>"}) {
    Serve(kFeed, feed);
    EXPECT_EQ(Visit(player), 0);
    EXPECT_TRUE(std::filesystem::is_empty(MoreAppsThumb::XMLForThumbsPath()));
  }
  Serve("/text.png", "no picture");
  // Of the eight entries two survive, a.png and the last b.png. The others have a picture address
  // that is not a web one, no usable file name, a link to a local file, or a reply that is no
  // picture or missing.
  Serve(kFeed, "<LOAD>" + Thumb("file:///etc/passwd") + Thumb(host + "/..") + Thumb(host + "/") +
                   Thumb(host + "/b.png", "file:///bin/sh") + Thumb(host + "/text.png") +
                   Thumb(host + "/a.png") + Thumb(host + "/missing.png") + Thumb(host + "/b.png") +
                   "</LOAD>");
  EXPECT_EQ(Visit(player), 2);
  EXPECT_FALSE(MoreAppsThumb::IsFilePresent("text.png", MoreAppsThumb::ThumbsCachePath()));
  player.Tap("Home/Video");
  EXPECT_FALSE(player.Find("AgeGate"));
}

TEST_F(Promotion, APictureThatFailsDropsOnlyItsEntryAtEveryVisit) {
  Serve("/huge.png", std::string((16 << 20) + 1, 'x'));
  Serve(kFeed, "<LOAD>" + Thumb(host + "/missing.png") + Thumb(host + "/huge.png") +
                   Thumb(host + "/a.png") + Thumb(host + "/b.png") + "</LOAD>");
  Player player;
  EXPECT_EQ(Visit(player), 2);
  EXPECT_EQ(Visit(player), 2);
  // A failure is not remembered, so it is tried again at each visit, while a.png stays cached.
  EXPECT_EQ(Requests("/missing.png").size(), 2);
  EXPECT_EQ(Requests("/a.png").size(), 1);
}

TEST_F(Promotion, TheVideoIsOfAnAppWhoseClipPlays) {
  Player player;
  // Farm's is the one clip that is served; the other three apps have to be passed over.
  Serve("/Farm.ogv",
        *engine::ReadFile(engine::LoadAsset<engine::VideoClip>("videos/red_then_blue")->File()));
  std::string feed;
  for (const char* app : {"Gone", "Lost", "Farm", "Missing"}) {
    feed += fmt::format(
        R"(<Link AppName="{0}" VideoLink="{1}/{0}.ogv" AppLink="https://a.example/?id={0}"/>)", app,
        host);
  }
  Serve(kFeed, "<LOAD>" + feed + "</LOAD>");
  OpenHome(player);
  Await(player, [&] { return IsShown(player, "AppName"); });
  EXPECT_EQ(player.Find<engine::Text>("AppName")->GetText(), "Farm");
  player.Tap("Home/Video");
  PassGate(player);
  EXPECT_EQ(opened,
            std::vector{"https://a.example/?id=Farm" + std::string(MoreAppsVideo::ReferalID)});
}

TEST_F(Promotion, AVisitTriesOnlyAFewVideosThatDoNotPlay) {
  constexpr int kApps = 40;
  std::string feed;
  for (int app = 0; app < kApps; ++app) {
    feed += fmt::format(
        R"(<Link AppName="{0}" VideoLink="{1}/{0}.ogv" AppLink="https://a.example/?id={0}"/>)", app,
        host);
  }
  Serve(kFeed, "<LOAD>" + feed + "</LOAD>");
  const auto tried = [&] {
    std::size_t videos = 0;
    for (int app = 0; app < kApps; ++app) videos += Requests(fmt::format("/{}.ogv", app)).size();
    return videos;
  };
  Player player;
  OpenHome(player);
  Await(player, [&] { return tried() >= MoreAppsVideo::kMostTries; });
  // Gives a try too many the chance to show: the wait ends as soon as the count passes the limit,
  // or after 200 looks without that.
  int steps = 0;
  Await(player, [&] { return tried() > MoreAppsVideo::kMostTries || ++steps == 200; });
  EXPECT_EQ(tried(), MoreAppsVideo::kMostTries);
  EXPECT_FALSE(IsShown(player, "AppName"));
}

TEST_F(Promotion, TheHubLinkLeadsOnlyToAnAddressOfItsOwn) {
  Player player;
  Connect();
  player.Room("Apartment01");
  player.Spawn("HubLink", {640, 400});
  player.Wait(60);
  EXPECT_FALSE(IsShown(player, "HubLink")) << "the store's page is the game's own";
  player.Spawn("OwnHubLink", {640, 400});
  player.Wait(60);
  player.Tap("OwnHubLink");
  PassGate(player);
  EXPECT_EQ(opened, std::vector{"https://hub.example/details?id=hub" +
                                std::string(ZorpaGlobeUrl::ReferralId)});
}

}  // namespace
}  // namespace zorpa
