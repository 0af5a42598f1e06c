#pragma once

#include <string>
#include <string_view>

/// Small values that last from launch to launch. Keys are case-sensitive, and a value reads back
/// only as the type it was set with. Every change is written at once; a failure to write is logged.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

}  // namespace engine::Preferences
