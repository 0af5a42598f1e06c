/*
 * Plays the character creator through taps and drags, and compares what it shows, what it stores
 * and what a room later shows. `LookOf` turns a figure's sprites into a map of strings, so that a
 * mannequin can be compared with a character in a room. The `Creator` fixture opens the scene and
 * wraps the gestures: an edit needs an open slot first, then a type, a category, and an item or a
 * colour. `ComeBack` relaunches the game in between, so later looks rest on what was stored. Some
 * tests call the panel's handlers directly, to act before it has finished closing or switching.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "app/screen_manager.h"
#include "characters/creator/character_creator.h"
#include "characters/creator/creator_interactive_system.h"
#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "support/character_test.h"
#include "support/saved_game.h"

namespace zorpa {
namespace {

using Category = CCItemCategoryType;
/// By node name: the sprite and its colour.
using Appearance = std::map<std::string, std::string>;

constexpr const char* kFirstSlot = "CustomCharacters/SLOT_0";
constexpr CharacterType kTypes[] = {CharacterType::Adult,        CharacterType::Toddler,
                                    CharacterType::NewBorn,      CharacterType::Old,
                                    CharacterType::AnimalAdult,  CharacterType::AnimalToddler,
                                    CharacterType::AnimalNewBorn};

/// What a mannequin or a character shows. A character's hat and glasses hang below their anchors.
Appearance LookOf(Ref<Node> figure) {
  Appearance look;
  for (const auto& part :
       figure->FindBelow("Rig")->GetComponentsInChildren<engine::SpriteRenderer>()) {
    const Ref<engine::Sprite> sprite = part->GetSprite();
    // An empty choice may be a missing sprite or one named "..._none"; both are left out, so
    // `contains` on a look tells whether something is really worn.
    if (!sprite || sprite->Name().ends_with("_none")) continue;
    const std::string& holder = part->GetNode()->Parent()->Name();
    const std::string& name = holder.ends_with("Wear") ? holder : part->Name();
    // The colour follows the last space, as in "face_round F0C090FF"; `IsWhomItsCardShows` cuts
    // the tint off there.
    look[name] = sprite->Name() + " " + part->GetColor().Hex();
  }
  // It blinks.
  if (look.erase("Lids") > 0) {
    // The lids are dropped and the eyes read straight from their node, so looks taken during a
    // blink and outside one compare equal.
    const auto eyes = figure->FindBelow("Eyes")->GetComponent<engine::SpriteRenderer>();
    look["Eyes"] = eyes->GetSprite()->Name() + " " + eyes->GetColor().Hex();
  }
  return look;
}

class Creator : public CharacterTest {
 protected:
  Creator() { EnterCreator(); }

  void EnterCreator() {
    Json config;
    QX_JSONHelper::SetSceneIDName(config, "CharacterCreator");
    QX_JSONHelper::SetNextSceneType(config, SceneType::CHARACTER_CREATOR);
    player.Open("CharacterCreator", config);
    player.Wait(kRest);
  }
  // Nothing held in memory carries over, so a test that looks again afterwards sees what the data
  // folder kept.
  void ComeBack() {
    player.Relaunch();
    EnterCreator();
  }

  /// Scrolls a list down until the cell is in view, and taps it.
  template <class Cell, class Wanted>
  void Choose(const std::string& list, Wanted isWanted) {
    // The viewport's area is measured once, as only the content moves. Each of up to 20 swipes
    // drags upwards by 3 units, so a cell above the current position is never reached.
    const auto view = player.Find<engine::ScrollView>(list);
    const Rect area = view->Viewport()->WorldRect();
    for (int swipes = 0; swipes < 20; ++swipes) {
      for (const Ref<Cell>& cell : view->template GetComponentsInChildren<Cell>()) {
        const Rect place = cell->template GetComponent<engine::RectTransform>()->WorldRect();
        // The list also holds cells outside its viewport; a tap on one of those would land on
        // something else, so the centre has to be in view.
        if (isWanted(*cell) && area.Contains(place.Center())) return Tap(cell);
      }
      player.Drag(Target::World(area.Center() - Vector2{0, 3}), Target::World(area.Center()));
      player.Wait(kRest);
    }
    // Throwing fails the test at the missing cell, instead of letting it go on with a choice that
    // was never made.
    throw std::runtime_error("no such cell in " + list);
  }
  void OpenSlot(int index) {
    Choose<CharacterSlotCell>("Slots", [=](auto& cell) { return cell.currentIndex == index; });
  }
  void ChooseType(CharacterType type) {
    // The type cards share the "Items" list with the items of a category, so the cards are brought
    // back before one is looked for.
    Controls()->UpdateCategoryData(Design()->characterType);
    player.Wait(kRest);
    Choose<CharacterTypeItemCell>("Items", [=](auto& cell) { return cell.Type() == type; });
  }
  void ChooseCategory(Category type) {
    // Back to the top first, because `Choose` only scrolls down and an earlier choice may have
    // left the list further on.
    player.Find<engine::ScrollView>("Categories")->SetNormalizedPosition({0, 1});
    Choose<CCCategoryCell>("Categories", [=](auto& cell) { return cell.CategoryType() == type; });
  }
  void ChooseItem(int index, const std::string& list = "Items") {
    Choose<CCItemCell>(list, [=](auto& cell) { return cell.CellIndex() == index; });
  }
  void Wear(Category type, int index) {
    ChooseCategory(type);
    ChooseItem(index);
  }
  void ChooseColour(int index) { ChooseItem(index, "Colours/List"); }
  // The first tap only asks; the look changes once "StartOver" confirms it.
  void StartOver() {
    Tap("Buttons/Reset");
    Tap("StartOver");
  }

  /// The first design, dragged out of the palette in a room.
  Appearance LookInARoom() {
    Enter();
    Tap("CharactersButton");
    Tap("Own");
    for (const Ref<Node>& node : AllNodes(engine::Search::ActiveOnly)) {
      const auto character = node->GetComponent<CharacterBase>();
      // Nodes without a character and characters of other designs are passed over; the slot's path
      // serves as the design's guid.
      if (!character || character->PreferredGuid() != kFirstSlot) continue;
      // A figure still in the palette is carried into the room first, so the look is that of the
      // character standing there.
      if (character->inPalette) Carry(character, {10, -10});
      EXPECT_FALSE(character->inPalette);
      return LookOf(node);
    }
    // An empty look equals no real design, so a character that can't be found fails the caller's
    // comparison.
    return {};
  }

  static Ref<CharacterCreatorInteractiveSystem> System() {
    return engine::FindComponent<CharacterCreatorInteractiveSystem>();
  }
  static Ref<CharacterCreator> Controls() { return engine::FindComponent<CharacterCreator>(); }
  static Ref<IMannequin> Design() { return Controls()->Character(); }
  static Appearance Look() { return LookOf(Design()->GetNode()); }
  static Appearance LookInSlot(int index) {
    return LookOf(System()->Mannequins()[index]->GetNode());
  }
  static Json Saved(std::string_view file) { return StorageManager::ReadJson(file); }
  static std::string ClothesFile() {
    // The slot's own file only names the clothes; they are stored in a separate file under this
    // guid.
    return Saved(kFirstSlot)["wearables"]["bodyWear"]["guid"].AsString();
  }
  static int FilesIn(std::string_view folder) { return StorageManager::ListFiles(folder).size(); }
};

class EachType : public Creator, public ::testing::WithParamInterface<CharacterType> {
 protected:
  // Runs after the base constructor has opened the scene, so each test starts with the first slot
  // open on its type.
  EachType() {
    OpenSlot(0);
    ChooseType(GetParam());
  }
};

TEST_P(EachType, KeepsEveryChoiceAndLooksTheSameInARoom) {
  // The categories come from the asset manager of the current type, so a type is only asked for
  // what it offers.
  for (const ItemCategory& category : Controls()->CurrentAssetManager()->GetCCItemCategories()) {
    SCOPED_TRACE(engine::EnumName(category.categoryType));
    Appearance before = Look();
    Wear(category.categoryType, 3);
    // Item 3 may be what the figure wears already, which would change nothing; item 1 is then a
    // different choice.
    if (Look() == before) ChooseItem(1);
    EXPECT_NE(Look(), before);
    if (!category.canEditColor) continue;
    before = Look();
    ChooseColour(4);
    EXPECT_NE(Look(), before);
  }
  const Appearance designed = Look();
  Tap("Save");

  ComeBack();
  OpenSlot(0);
  EXPECT_EQ(Design()->characterType, GetParam());
  EXPECT_EQ(Look(), designed);
  // Saving a design that was just loaded must not alter it either, so the room is compared after
  // this second save.
  Tap("Save");
  EXPECT_EQ(LookInARoom(), designed);
}

TEST_P(EachType, KeepsARandomLookWhenTheWindowClosesAndResetsToTheRoomsDefault) {
  const Appearance fresh = Look();
  Tap("Random");
  const Appearance drawn = Look();
  EXPECT_NE(drawn, fresh);

  // There was no tap on "Save": relaunching with the panel open has to keep the look by itself.
  ComeBack();
  OpenSlot(0);
  EXPECT_EQ(Look(), drawn);
  StartOver();
  EXPECT_EQ(Look(), fresh);
  // Starting over leaves neither a slot file nor a clothes file. They are counted before `Back`
  // closes the panel.
  EXPECT_EQ(FilesIn("CustomCharacters/") + FilesIn("BodyWear/"), 0);
  player.Back();
  EXPECT_EQ(LookInARoom(), fresh);
}

// A child who can't read yet goes by the card: each colour that the figure is tinted with, and
// the colour in the middle of each of its clothes on the stage, shows on the card of its type too.
TEST_P(EachType, IsWhomItsCardShows) {
  const auto cards =
      player.Find<engine::ScrollView>("Items")->GetComponentsInChildren<CharacterTypeItemCell>();
  const auto card = std::ranges::find(cards, GetParam(), &CharacterTypeItemCell::Type);
  // Stops here when the type has no card, since `*card` is read below.
  ASSERT_NE(card, cards.end());
  // One picture serves for both the figure and the card, so their colours are taken from the same
  // frame.
  const engine::Image screen = player.Screenshot();
  const auto pixelAt = [&](Vector2 point) {
    const Vector2 pixel = Target::World(point).ScreenPoint();
    // Screen points count y from the bottom and image rows from the top: in a picture 180 high, y
    // 0 is row 179.
    return screen.Pixel(static_cast<int>(pixel.x), screen.Height() - 1 - static_cast<int>(pixel.y));
  };
  const Rect place =
      (*card)->GetNode()->FindBelow("Icon")->GetComponent<engine::RectTransform>()->WorldRect();
  const Vector2 low = Target::World(place.min).ScreenPoint();
  const Vector2 high = Target::World(place.max).ScreenPoint();
  const auto onTheCard = [&](Color colour) {
    int pixels = 0;
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
      for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        const Color apart = screen.Pixel(x, screen.Height() - 1 - y) - colour;
        // Adds 1 for a pixel whose red, green and blue each lie within 4 steps of 255 of the
        // colour; alpha is ignored.
        pixels += std::max({std::abs(apart.r), std::abs(apart.g), std::abs(apart.b)}) < 4.5f / 255;
      }
    }
    return pixels;
  };

  for (const auto& [part, look] : Look()) {
    const std::string tint = look.substr(look.rfind(' ') + 1);
    // White leaves a sprite as it was drawn, so there is no tint to look for. More than 3 pixels
    // must match, so that a stray one doesn't count.
    if (tint != "FFFFFFFF") EXPECT_GT(onTheCard(*Color::Parse("#" + tint)), 3) << part << " tinted";
  }
  for (const char* clothes : {"Shirt", "Lower", "LeftTrouser", "LeftShoe", "Onesie"}) {
    const Ref<Node> piece = Design()->GetNode()->FindBelow(clothes);
    // The types are built from different pieces, so a piece that this figure lacks is skipped.
    if (!piece) continue;
    const auto part = piece->GetComponent<engine::SpriteRenderer>();
    if (!part->GetSprite() || part->GetSprite()->Name().ends_with("_none")) continue;
    // Reads the colour off the screen and not from the sprite, so it includes the tint and
    // whatever is drawn on top.
    const Color shown = pixelAt(part->Bounds().Center());
    EXPECT_GT(onTheCard(shown), 3) << part->GetNode()->Name() << " shows " << shown.Hex();
  }
}

// The type's name becomes the end of the test's name, so a failure tells which type it was.
INSTANTIATE_TEST_SUITE_P(Creator, EachType, ::testing::ValuesIn(kTypes), [](const auto& info) {
  return std::string(engine::EnumName(info.param));
});

// A child looks for someone like them among the cards, so each starts as someone else.
TEST_F(Creator, StartsEachTypeWithAFaceOfItsOwn) {
  OpenSlot(0);
  std::set<std::string> faces;
  for (const CharacterType type : kTypes) {
    ChooseType(type);
    // The entry holds sprite and colour, so two types may share a face's shape if their tints
    // differ. A set drops duplicates, which makes its size fall short below.
    faces.insert(Look().at("Face"));
  }
  EXPECT_EQ(faces.size(), std::size(kTypes));
}

// A design keeps what it left alone from the figure that it was made on, however new designs start
// out, and also once it is saved again.
TEST_F(Creator, KeepsTheLookOfADesignSavedBefore) {
  // The files have to be in place before the relaunch, which is when the game gets to read them.
  WriteFolder(player.DataFolder(), SavedGame());
  ComeBack();
  const Appearance saved = LookInSlot(0);
  // Pins some known parts first; otherwise two equally wrong looks would pass the comparisons
  // below.
  EXPECT_THAT(saved, testing::IsSupersetOf(Appearance{{"Face", "face_round F0C090FF"},
                                                      {"Nose", "nose_button F0C090FF"},
                                                      {"Brows", "brows_soft 6B4632FF"},
                                                      {"LeftShoe", "trainers_left FFFFFFFF"}}));
  EXPECT_FALSE(saved.contains("Beard"));
  OpenSlot(0);
  Tap("Save");
  ComeBack();
  EXPECT_EQ(LookInSlot(0), saved);
  EXPECT_EQ(LookInARoom(), saved);
}

TEST_F(Creator, KeepsColoursChosenWithoutAnItem) {
  OpenSlot(0);
  ChooseType(CharacterType::AnimalAdult);
  Wear(Category::SkinTone, 9);
  for (const Category category : {Category::Face, Category::Hair, Category::Eyebrows}) {
    ChooseCategory(category);
    // Only a colour is tapped, no item, so the design has to store a colour for an item that was
    // never picked.
    ChooseColour(2);
  }
  const Appearance designed = Look();
  // The second visit reads what the first one left behind when the game was relaunched with the
  // panel open.
  for (int visit = 0; visit < 2; ++visit) {
    ComeBack();
    OpenSlot(0);
    EXPECT_EQ(Look(), designed);
  }
  EXPECT_EQ(LookInARoom(), designed);
}

TEST_F(Creator, TrousersAndSkirtsReplaceEachOtherAndKeepTheTop) {
  OpenSlot(0);
  // This one item dresses the figure above and below: it brings both the "Shirt" and the "Drape"
  // that the trousers then remove.
  Wear(Category::Dress, 1);
  const std::string top = Look().at("Shirt");
  Wear(Category::Pant, 1);
  EXPECT_FALSE(Look().contains("Drape"));
  EXPECT_TRUE(Look().contains("LeftTrouser"));
  Wear(Category::Drapery, 1);
  EXPECT_FALSE(Look().contains("Lower") || Look().contains("LeftTrouser"));
  EXPECT_EQ(Look().at("Shirt"), top);
}

TEST_F(Creator, TintsTheHairCellsAndOffersColoursOnlyWhereTheyApply) {
  const auto colours = player.Find<engine::RectTransform>("Colours");
  OpenSlot(0);
  ChooseCategory(Category::Hair);
  // The palette's position tells whether colours are on offer: x is -9 for hair and -7.86 for this
  // figure's faces.
  EXPECT_FLOAT_EQ(colours->AnchoredPosition().x, -9);
  ChooseColour(5);
  EXPECT_EQ(player.Find<engine::UiImage>("Figure/Front")->GetColor().Hex(), "E8894AFF");
  Wear(Category::Face, 1);
  EXPECT_FLOAT_EQ(colours->AnchoredPosition().x, -7.86f);
}

TEST_F(Creator, RemembersOtherTypesUntilItSaves) {
  OpenSlot(0);
  const Appearance fresh = Look();
  Tap("Random");
  const Appearance drawn = Look();
  ChooseType(CharacterType::NewBorn);
  ChooseType(CharacterType::Adult);
  EXPECT_EQ(Look(), drawn);

  ChooseType(CharacterType::NewBorn);
  // Pausing saves the newborn on show and forgets the looks of the other types, so the adult below
  // is fresh again and no longer the drawn one.
  player.Pause();
  EXPECT_EQ(FilesIn("BodyWear/"), 0);
  // An untouched newborn stores no choice of clothes, hence no file in "BodyWear/" either.
  EXPECT_EQ(Saved(kFirstSlot)["wearables"].Dump(), R"({"headWear":null})");
  ChooseType(CharacterType::Adult);
  EXPECT_EQ(Look(), fresh);
}

TEST_F(Creator, IgnoresTapsWhileThePanelClosesAndSavesDuringAReset) {
  OpenSlot(0);
  const Appearance fresh = Look();
  // The first call closes the panel. The others follow within the same frame, while it is still
  // closing, and must neither change the design nor open the question about a reset.
  Controls()->GreenButtonClicked();
  Controls()->GreenButtonClicked();
  Controls()->OnCharacterTypeItemClick(CharacterType::Old);
  Controls()->ApplyRandomAssets();
  Controls()->OnReset();
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  player.Wait(kRest);
  EXPECT_EQ(LookInSlot(0), fresh);

  OpenSlot(0);
  Tap("Random");
  Tap("Buttons/Reset");
  // `Back` only dismisses the question here, so the random look stays.
  player.Back();
  player.Wait(kRest);
  EXPECT_NE(Look(), fresh);

  Tap("Buttons/Reset");
  // The three inputs come without a wait between them: the reset wins, and neither "Save" nor
  // `Back` closes the panel.
  player.Tap("StartOver");
  player.Tap("Save");
  player.Back();
  player.Wait(kRest);
  EXPECT_TRUE(System()->IsCreatorOpen());
  EXPECT_EQ(Look(), fresh);
}

TEST_F(Creator, IgnoresAnItemTappedTogetherWithAnotherCategory) {
  OpenSlot(0);
  ChooseCategory(Category::Eyes);
  const Appearance before = Look();
  const auto eyes = player.Find<CCItemCell>("Cell");
  // Switches the category underneath a cell that was already found, so its click arrives for a
  // list that is no longer shown.
  Controls()->OnCategorySelected(Controls()->CurrentAssetManager()->GetCCItemCategories()[1]);
  EXPECT_NO_THROW(eyes->OnButtonClick());
  EXPECT_EQ(Look(), before);
}

TEST_F(Creator, KeepsDesignsInOrderFillsGapsAndSkipsCorruptFiles) {
  OpenSlot(0);
  Tap("Save");
  const std::string design = Saved(kFirstSlot).Dump();
  // Slots 3 to 11 get copies, slot 2 stays without a file and slot 1 gets broken JSON.
  for (int number = 3; number < 12; ++number) {
    StorageManager::Write(fmt::format("CustomCharacters/SLOT_{}", number), design);
  }
  StorageManager::Write("CustomCharacters/SLOT_1", "{\"wearables\": [");
  ComeBack();
  EXPECT_EQ(System()->Mannequins()[1]->CustomizedGuid, "CustomCharacters/SLOT_3");
  // Ten designs are readable: number 0 at index 0, then 3 to 11 at indices 1 to 9. The order goes
  // by number; sorted as text, 11 would come before 3.
  EXPECT_EQ(System()->Mannequins()[9]->CustomizedGuid, "CustomCharacters/SLOT_11");
  EXPECT_FALSE(System()->Mannequins()[10]);

  const int others = Saved("CharacterPalette.json").Size();
  OpenSlot(29);
  Tap("Save");
  // A design made in an empty cell takes the lowest number without a file. The unreadable SLOT_1
  // still counts as taken.
  EXPECT_EQ(Design()->CustomizedGuid, "CustomCharacters/SLOT_2");
  EXPECT_EQ(Saved("CharacterPalette.json").Size(), others + 1);
  // Their cells have gone round to the end of the grid.
  EXPECT_FALSE(System()->Mannequins()[0]->GetNode()->ActiveInHierarchy());
  EXPECT_TRUE(System()->Mannequins()[29]->GetNode()->ActiveInHierarchy());
}

TEST_F(Creator, DressesADesignWhoseClothesFileIsMissing) {
  OpenSlot(0);
  Tap("Save");
  // Leaves the creator before the file goes, so that `EnterCreator` has to load the design without
  // it.
  Enter();
  StorageManager::Delete(ClothesFile());
  EnterCreator();
  OpenSlot(0);
  Wear(Category::Shirt, 2);
  const Appearance designed = Look();
  Tap("Save");
  EXPECT_EQ(LookInARoom(), designed);
}

TEST_F(Creator, TouchesNoOtherFileThatASlotNamesAsItsClothes) {
  const std::string precious = R"({"precious":true})";
  // The last path begins with the right folder but leads out of it again.
  for (const char* victim : {"room.json", "CharacterBehaviour/other", "BodyWear/../room.json"}) {
    SCOPED_TRACE(victim);
    OpenSlot(0);
    Tap("Save");
    Enter();
    StorageManager::Write("room.json", precious);
    StorageManager::Write("CharacterBehaviour/other", precious);
    Json slot = Saved(kFirstSlot);
    slot.Edit("wearables").Set("bodyWear", Json::Object({{"guid", victim}}));
    StorageManager::Write(kFirstSlot, slot.Dump());

    EnterCreator();
    OpenSlot(0);
    // Pausing, starting over and saving each deal with the stored design, and none may write to or
    // delete the named file.
    player.Pause();
    StartOver();
    Tap("Save");
    EXPECT_EQ(StorageManager::ReadNow("room.json", ""), precious);
    EXPECT_EQ(StorageManager::ReadNow("CharacterBehaviour/other", ""), precious);
  }
}

TEST_F(Creator, ReportsTheSavedLook) {
  OpenSlot(0);
  Wear(Category::Dress, 1);
  Tap("Save");
  // The log is read only after the game has quit.
  player.Quit();
  std::ifstream file(player.DataFolder() / "analytics.jsonl");
  const std::string log(std::istreambuf_iterator<char>(file), {});
  // The one dress is reported as two pieces, a skirt and a top, and hair carries its tint as
  // fractions of 1.
  for (const char* pair :
       {R"("Category_Name":"Dress")", R"("Category_03":"skirt_dots_Adult")",
        R"("Category_04":"sundress_Adult")",
        R"x("Category_13":"quiff_front_RGBA(0.263, 0.200, 0.247, 1.000)_Adult")x"}) {
    EXPECT_NE(log.find(pair), std::string::npos) << pair;
  }
  EXPECT_EQ(log.find("Category_02"), std::string::npos);
}

}  // namespace
}  // namespace zorpa
