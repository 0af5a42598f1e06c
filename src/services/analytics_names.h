/*
 * Fixed spellings for analytics events and their parameters, in two namespaces so that both can
 * have an Interaction. The constants are views over literals, so they stay valid for the whole
 * run. AnalyticsManager::Builder turns blanks into underscores, so the recorded spelling can
 * differ from the one written here.
 */
#pragma once

#include <string_view>

namespace zorpa {

namespace EventName {
inline constexpr std::string_view Obstruction = "Obstruction";
inline constexpr std::string_view Interaction = "Interaction";
// Has its underscore already, so the Builder passes it on unchanged.
inline constexpr std::string_view ObjectSelected = "Object_Selected";
inline constexpr std::string_view Tapped = "Tapped";
inline constexpr std::string_view SceneOpened = "Scene_Opened";
inline constexpr std::string_view SceneClosed = "Scene_Closed";
// The text differs from the identifier: a search of the log needs "Placed_On_Character".
inline constexpr std::string_view PlacedInCharacterHand = "Placed_On_Character";
inline constexpr std::string_view AnimationSelectTriggered = "Animation_selector_triggered";
inline constexpr std::string_view AnimationSelected = "Animation_selected";
inline constexpr std::string_view ParentalGate = "Parental_Gate";
inline constexpr std::string_view RateUs = "Rate_Us";
inline constexpr std::string_view ScreenShot = "Screenshot";
inline constexpr std::string_view Spawned = "Spawned";
// Recorded as "Palette_Open". An underscore written here instead of the blank would give the same
// entry.
inline constexpr std::string_view PaletteOpen = "Palette Open";
inline constexpr std::string_view PaletteClose = "Palette Close";
// The capital is needed, since `delete` in lower case is a C++ keyword.
inline constexpr std::string_view Delete = "Delete";
inline constexpr std::string_view PaletteCategory = "Palette Category";
// Recorded as "Palette_SubCategory": blanks alone are replaced, so "SubCategory" stays one word.
inline constexpr std::string_view PaletteSubCategory = "Palette SubCategory";
inline constexpr std::string_view Wallpaper = "Wallpaper";
inline constexpr std::string_view Drawer = "Drawer";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view CharacterCreator = "Character Creator";
// Recorded as "Character_Creator_Buttons". It begins with the whole of the event above, so a
// prefix search for "Character_Creator" finds both.
inline constexpr std::string_view CharacterCreatorUI = "Character Creator Buttons";
inline constexpr std::string_view SceneCreatorUI = "Scene Creator Buttons";
// The prefix makes these events of their own, which a count of the plain "Interaction" leaves out.
inline constexpr std::string_view PR_Interaction = "PR_Interaction";
inline constexpr std::string_view CR_Interaction = "CR_Interaction";
inline constexpr std::string_view PR_ObjectSpawned = "PR_ObjectSpawned";
inline constexpr std::string_view CR_ObjectSpawned = "CR_ObjectSpawned";
inline constexpr std::string_view PR_ObjectDeleted = "PR_ObjectDeleted";
inline constexpr std::string_view CR_ObjectDeleted = "CR_ObjectDeleted";
inline constexpr std::string_view TimePlayed = "Time Played";
inline constexpr std::string_view CreatedCharacter = "Created Character";
// On and off are two separate events, not one event with a parameter for the state.
inline constexpr std::string_view CharacterPalette_On = "CharacterPalette_On";
inline constexpr std::string_view CharacterPalette_Off = "CharacterPalette_Off";
}  // namespace EventName

namespace ParameterName {
// Recorded as "Category_Name", so it shares the beginning "Category_" with the numbered keys
// below.
inline constexpr std::string_view CategoryName = "Category Name";
inline constexpr std::string_view Entity = "Entity";
inline constexpr std::string_view Feedback = "Feedback";
inline constexpr std::string_view SceneName = "Scene Name";
inline constexpr std::string_view Interaction = "Interaction";
inline constexpr std::string_view SessionTime = "Session Time";
// A key apart from "Session_Time", so one event can carry both.
inline constexpr std::string_view TotalSessionTime = "Total Session Time";
// The numbers run from 01 to 24 with two digits, which keeps them in order when sorted as text. A
// name built from a number needs the zero too: 7 gives "Category_07".
inline constexpr std::string_view Category_01 = "Category_01";
inline constexpr std::string_view Category_02 = "Category_02";
inline constexpr std::string_view Category_03 = "Category_03";
inline constexpr std::string_view Category_04 = "Category_04";
inline constexpr std::string_view Category_05 = "Category_05";
inline constexpr std::string_view Category_06 = "Category_06";
inline constexpr std::string_view Category_07 = "Category_07";
inline constexpr std::string_view Category_08 = "Category_08";
inline constexpr std::string_view Category_09 = "Category_09";
inline constexpr std::string_view Category_10 = "Category_10";
inline constexpr std::string_view Category_11 = "Category_11";
inline constexpr std::string_view Category_12 = "Category_12";
inline constexpr std::string_view Category_13 = "Category_13";
inline constexpr std::string_view Category_14 = "Category_14";
inline constexpr std::string_view Category_15 = "Category_15";
inline constexpr std::string_view Category_16 = "Category_16";
inline constexpr std::string_view Category_17 = "Category_17";
inline constexpr std::string_view Category_18 = "Category_18";
inline constexpr std::string_view Category_19 = "Category_19";
inline constexpr std::string_view Category_20 = "Category_20";
inline constexpr std::string_view Category_21 = "Category_21";
inline constexpr std::string_view Category_22 = "Category_22";
inline constexpr std::string_view Category_23 = "Category_23";
inline constexpr std::string_view Category_24 = "Category_24";
}  // namespace ParameterName

}  // namespace zorpa
