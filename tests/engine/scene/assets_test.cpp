/*
 * Writes small content packs to disk as JSON, mounts them and checks what loading makes of them.
 * Pack wraps one component's JSON in a fixed node tree and offers that tree as both a template and
 * a scene, so a test supplies just the part it is about. The tests then load through the alias
 * "t", through the mounted bundle or through the scene name "Hall", and look at field values,
 * error texts or which nodes outlive an unload.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "support/world_test.h"

namespace engine {
namespace {

enum class Mood { Calm, Merry };

// Describe ties the JSON names to members, while rings stays out of the schema and so counts
// presses without being loadable content.
struct Doorbell : Component {
  static void Describe(Schema<Doorbell>& schema) {
    schema.Field("mood", &Doorbell::mood)
        .Field("twin", &Doorbell::twin)
        .Field("onPress", &Doorbell::onPress)
        .Action("Ring", &Doorbell::Ring);
  }
  void Ring(int times) { rings += times; }

  Mood mood = Mood::Calm;
  Ref<Doorbell> twin;
  ActionBinding onPress;
  int rings = 0;
};
// Declares nothing of its own, so "mood", "twin", "onPress" and "Ring" can reach it just through
// its base.
struct LoudDoorbell : Doorbell {};

/// Mounts a bundle whose template "t" and scene "Hall" are one root with one component.
class PackedContent : public WorldTest {
 protected:
  ~PackedContent() override { std::filesystem::remove_all(folder); }

  // Can be called repeatedly within a test: each call writes under a fresh GUID and replaces
  // bundle with the new mount.
  void Pack(const std::string& component) {
    Register<Doorbell, LoudDoorbell>();
    const std::string root = R"({"name":"Door","components":[)" + component +
                             R"(],"children":[{"name":"Frame","children":[
                               {"name":"Bell","components":[{"class":"Doorbell"}]}]}]})";
    const std::string name = Random::NewGuid();
    // The index places both assets in the file "a". The template's id is the GUID itself, reached
    // through the alias "t", while "Hall" leads to the id "s".
    ReplaceFile(folder / name / "index.json", R"({"assets":{")" + name + R"(":"a","s":"a"},
                "aliases":{"t":")" + name + R"("},"scenes":{"Hall":"s"}})",
                folder);
    ReplaceFile(folder / name / "a",
                R"({")" + name + R"(":{"kind":"template","value":)" + root +
                    R"(},"s":{"kind":"scene","value":{"children":[)" + root + "]}}}",
                folder);
    Assets::SetPackFolder(folder);
    bundle = Assets::Mount(name);
  }

  std::filesystem::path folder = testing::TempDir() + Random::NewGuid();
  Ref<Bundle> bundle;
};

TEST_F(PackedContent, GivesFieldsAndActionsOfBasesToCopies) {
  Pack(R"({"class":"LoudDoorbell","fields":{"mood":"Merry","twin":"@Bell",
           "onPress":{"target":"./Frame/Bell","action":"Ring","argument":3}}})");
  const Ref<Doorbell> original = LoadAsset<Doorbell>("t");
  const Ref<Doorbell> copy = Instantiate(original);
  // The binding's target and twin name the same Bell, so one press adds the argument 3 to the
  // copy's Bell. The original's Bell stays at 0, which shows that both references were redirected
  // into the copy.
  copy->onPress.Invoke();
  EXPECT_EQ(copy->mood, Mood::Merry);
  EXPECT_EQ(copy->twin->rings, 3);
  EXPECT_EQ(original->twin->rings, 0);
  EXPECT_TRUE(original->GetNode()->IsTemplate());
}

TEST_F(PackedContent, IsRefusedWithThePlaceOfTheMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"class":"Knocker"})", R"(Door: unknown component "Knocker")"},
      {R"({"class":"Doorbell","fields":{"tune":1}})", R"(Door: Doorbell: unknown field "tune")"},
      {R"({"class":"Doorbell","fields":{"mood":"Sad"}})", R"(Doorbell.mood: "Sad" is no Mood)"},
      {R"({"class":"Doorbell","fields":{"twin":"@Gong"}})", R"(twin: nothing is at "@Gong")"},
      {R"({"class":"Doorbell","fields":{"twin":"./Frame"}})", "not of the class"},
      {R"({"class":"Doorbell","fields":{"onPress":{"action":"Sing"}}})", R"(no action "Sing")"},
  };
  for (const auto& [component, problem] : cases) {
    Pack(component);
    // Pack runs outside the assertion, so the ContentError has to come from Load and not from
    // mounting.
    EXPECT_THAT([&] { bundle->Load("t"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)));
  }
}

TEST_F(PackedContent, LoadsScenesSideBySideAndKeepsWhatIsPersistent) {
  Pack(R"({"class":"Doorbell"})");
  const Ref<Scene> first = Scenes::LoadNow("Hall", LoadMode::Single);
  const Ref<Node> kept = CreateNode("Kept");
  const Ref<Node> returned = CreateNode("Returned");
  MakePersistent(kept);
  MakePersistent(returned);
  // Hanging a persistent node under a scene's root ties it to that scene again, so Returned goes
  // with the unload while Kept stays.
  returned->SetParent(first->Roots().front());

  const auto load = Scenes::Load("Hall", LoadMode::Additive);
  EXPECT_FALSE(load->IsDone());
  Step();
  // Each copy of Hall holds two doorbells, one on Door and one on Bell, so two scenes side by side
  // give 4.
  EXPECT_EQ(FindComponents<Doorbell>().size(), 4u);
  Scenes::Unload(first);
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(returned);
  EXPECT_TRUE(kept);
  // The first scene was the active one, and its unload passes that role to the remaining scene.
  EXPECT_EQ(Scenes::Active(), load->LoadedScene());
}

}  // namespace
}  // namespace engine
