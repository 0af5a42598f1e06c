#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"
#include "engine/scene/assets.h"
#include "services/analytics_names.h"

namespace zorpa {

/// A service that the hub starts.
class Module : public engine::Asset {
 public:
  virtual engine::Routine Init() = 0;
  bool IsReady() const { return isReady; }

 protected:
  bool isReady = false;
};

/// Notes what the player does in "analytics.jsonl" in the data folder. Nothing is sent anywhere.
class AnalyticsManager : public Module {
 public:
  /// One event. Blanks in names become "_"; values stay as they are.
  ///
  ///     AnalyticsManager::Builder(EventName::Door).Add(ParameterName::Entity, Name()).Send();
  class Builder {
   public:
    explicit Builder(std::string_view eventName);

    /// `value` is a text or a number.
    Builder& Add(std::string_view paramName, Json value);
    void Send();

   private:
    std::string name;
    std::vector<Json::Member> parameters;
  };

  engine::Routine Init() override;

  /// How events spell a colour.
  static std::string ColorText(Color color);

  template <class... Args>
  static void Log(fmt::format_string<Args...> logText, Args&&... parameters) {
    engine::Log(logText, std::forward<Args>(parameters)...);
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> logText, Args&&... parameters) {
    engine::LogError(logText, std::forward<Args>(parameters)...);
  }
};

}  // namespace zorpa
