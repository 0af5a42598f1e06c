/*
 * Checks the localisation table from its parsing to the words on screen. The first tests feed
 * small tables straight to LocalizationManager, the later ones use the shipped table and start the
 * game in several languages.
 */
#include "app/localization.h"

#include <gmock/gmock.h>

#include "app/screen_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "playtest/player.h"
#include "services/plugin_manager.h"
#include "support/error_log.h"

namespace zorpa {
namespace {

// The second line gives the columns per language, here a text and a sprite, and their kinds. The
// rows add spaces around cells, quotes inside quotes, a blank line, empty cells and a cell of
// "####".
constexpr const char* kTable =
    "id~German~~English~~French~\n"
    "2~Text~Sprite\n"
    "cat~Katze~~cat~art/ui/icon_sun~ \"le \"chat\" noir\" ~no/such/sprite\n"
    "\n"
    " dog ~Hund~~dog~~~\n"
    "owl~Eule~~owl~~####~\n";

TEST(Localization, FallsBackToEnglishAndThenToTheDefault) {
  const struct {
    // An empty French cell falls back to English, but "####" gives the default even though English
    // has "owl". A language that the table lacks gets its first one, hence "Katze" for Thai.
    const char *language, *id, *text;
  } cases[] = {{"french", "cat", "le \"chat\" noir"},
               {"French", "dog", "dog"},
               {"French", "owl", "default"},
               {"French", "elk", "default"},
               {"English", "cat", "cat"},
               {"Thai", "cat", "Katze"}};
  for (const auto& [language, id, text] : cases) {
    EXPECT_EQ(LocalizationManager(kTable, language).GetText(id, "default"), text);
  }
  Player player;
  EXPECT_EQ(LocalizationManager(kTable, "French").GetSprite("cat", {})->Name(), "icon_sun");
}

TEST(Localization, AMalformedTableCostsOneLineAndGivesDefaults) {
  ErrorLog log;
  // A column count that is no number, a short row, a repeated id, two text columns, and a header
  // alone. Most hold a good row for "a", yet the default is expected: one error discards the whole
  // table.
  for (const char* table :
       {"id~English\nx~Text\na~A", "id~English\n1~Text\na~A\nb", "id~English\n1~Text\na~A\na~B",
        "id~English~\n2~Text~Text\na~A~B", "id"}) {
    EXPECT_EQ(LocalizationManager(table, "English").GetText("a", "default"), "default") << table;
    EXPECT_THAT(log.Take(), testing::SizeIs(1)) << table;
  }
}

TEST(Localization, TheShippedTableIsWellFormedInEveryLanguage) {
  Player player;
  const std::string table = PluginManager::Instance()->Resources()->Localization->Text();
  for (const char* language : {"English", "French", "Spanish"}) {
    // One id is enough, because a malformed table would answer with the empty default.
    EXPECT_NE(LocalizationManager(table, language).GetText("yes", ""), "") << language;
  }
}

TEST(Localization, ScreensFollowTheDeviceLanguageAndAskAsItDoes) {
  // The environment outlives the test, so the variable is removed even if an assertion throws.
  const engine::ScopeExit restore([] { unsetenv("LANGUAGE"); });
  const struct {
    const char *language, *label, *question, *yes, *rating;
  } cases[] = {{"en_GB", "Reset Game", "Reset Game?", "Yes", "Love Playing Zorpa?"},
               {"fr_CA:en", "Réinitialiser le jeu", "Réinitialiser le jeu\u00a0?", "Oui",
                "Vous aimez Zorpa\u00a0?"},
               {"es_MX", "Reiniciar el juego", "¿Reiniciar el juego?", "Sí", "¿Te gusta Zorpa?"}};
  for (const auto& [language, label, question, yes, rating] : cases) {
    // Set before a new player is made, so that each case starts the game in its own language.
    setenv("LANGUAGE", language, true);
    Player player;
    player.Open("HomeScreen");
    EXPECT_EQ(player.Find<engine::Text>("ResetGame/Label")->GetText(), label);
    ScreenManager::SetScreen(ScreenManager::LoadScreen("GameUpdate"));
    player.Wait();
    EXPECT_EQ(player.Find<engine::Text>("Question/Title")->GetText(), question);
    EXPECT_EQ(player.Find<engine::Text>("Erase/Label")->GetText(), yes);
    ScreenManager::SetScreen(ScreenManager::LoadScreen("RateUS"));
    player.Wait();
    EXPECT_EQ(player.Find<engine::Text>("Sheet/Title")->GetText(), rating);
  }
}

}  // namespace
}  // namespace zorpa
