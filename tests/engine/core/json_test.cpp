/*
 * Checks the JSON values in both directions: the exact text written, lenient reading of odd
 * values, and refusal of broken input.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, WritesCompactlyInInsertionOrder) {
  Json record = Json::Object({{"z", 1}, {"pos", Vector3{0.1f, -2, 1e-7f}}, {"say", "\"hi\"\n"}});
  // Setting a key again keeps its first place, so z stays in front. NaN has no JSON form and is
  // written as null.
  record.Set("z", true).Set("gone", 1).Remove("gone");
  record.Edit("list").Push(nullptr).Push(std::nanf(""));
  EXPECT_EQ(record.Dump(),
            R"({"z":true,"pos":[0.1,-2,1e-07],"say":"\"hi\"\n","list":[null,null]})");
}

TEST(Json, ReadsAnythingWithoutHarm) {
  const Json json = *Json::Parse(R"({"a":[1,"2.5",1e300],"on":1,"big":1e12,"a2":0,"a2":7})");
  EXPECT_EQ(json["none"]["deeper"][3].AsString("fallback"), "fallback");
  EXPECT_EQ(json["a"].ToVector2(), Vector2(1, 2.5f));
  EXPECT_FALSE(json["a"].ToVector3());
  // 1e12 does not fit an int, so the strict conversion gives nothing.
  EXPECT_FALSE(json["big"].ToInt());
  EXPECT_TRUE(json["on"].AsBool());
  EXPECT_EQ(json["a2"].AsInt(), 7);
  EXPECT_TRUE(json["on"].Items().empty());
}

TEST(Json, RefusesBrokenAndBottomlessText) {
  // Without a limit on depth, a parser that recurses would run out of stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "[1] x", "1e999", deep}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace engine
