/*
 * Turns what the player does in build mode into analytics events. The room's townMode picks
 * between the two event names, and the item's name travels as the value of one parameter. For a
 * spawned item that parameter is looked up by subcategory in a table; papers and deletions have
 * fixed ones.
 */
#include "palettes/build/build_analytics.h"

#include "entities/interactive_system.h"
#include "palettes/build/build_catalogue.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

using enum subCategoryName;

// A subcategory without a row sends nothing, so a new one needs a row to be counted. Keep one row
// for each: ItemSpawned doesn't stop at the first match, and a second row would send a second
// event. A Chair spawned in a "PR" room gives PR_ObjectSpawned with its name under Category_07.
constexpr std::pair<subCategoryName, std::string_view> kItemParameters[] = {
    {Bed, ParameterName::Category_02},         {Cupboard, ParameterName::Category_03},
    {Light, ParameterName::Category_04},       {BedroomExtra, ParameterName::Category_05},
    {Table, ParameterName::Category_06},       {Chair, ParameterName::Category_07},
    {Shelf, ParameterName::Category_08},       {InteriorExtra, ParameterName::Category_09},
    {Fridge, ParameterName::Category_10},      {Stove, ParameterName::Category_11},
    {Utensils, ParameterName::Category_12},    {KitchenExtra, ParameterName::Category_13},
    {BathTub, ParameterName::Category_14},     {Basin, ParameterName::Category_15},
    {Toilet, ParameterName::Category_16},      {BathroomExtra, ParameterName::Category_17},
    {FloorDecor, ParameterName::Category_18},  {WallDecor, ParameterName::Category_19},
    {Cloth, ParameterName::Category_20},       {Food, ParameterName::Category_21},
    {OutDoorItem, ParameterName::Category_22}, {Toy, ParameterName::Category_23},
};

// Any other mode, an empty one included, counts as the player's own room.
bool IsPremade(const InteractiveSystem& room) { return room.townMode == "PR"; }

void SendSpawned(const InteractiveSystem& room, std::string_view parameter, std::string_view name) {
  const auto event = IsPremade(room) ? EventName::PR_ObjectSpawned : EventName::CR_ObjectSpawned;
  AnalyticsManager::Builder(event).Add(parameter, name).Send();
}

}  // namespace

void BuildAnalytics::ItemSpawned(const InteractiveSystem& room, subCategoryName from,
                                 std::string_view name) {
  for (const auto& [subCategory, parameter] : kItemParameters) {
    if (subCategory == from) SendSpawned(room, parameter, name);
  }
}

void BuildAnalytics::PaperApplied(const InteractiveSystem& room, std::string_view paper) {
  // Wall, floor, colour and glitter papers all share this one parameter, which is why it has no
  // row in the table.
  SendSpawned(room, ParameterName::Category_01, paper);
}

void BuildAnalytics::ObjectDeleted(const InteractiveSystem& room, std::string_view name) {
  const auto event = IsPremade(room) ? EventName::PR_ObjectDeleted : EventName::CR_ObjectDeleted;
  AnalyticsManager::Builder(event).Add(ParameterName::Entity, name).Send();
}

}  // namespace zorpa
