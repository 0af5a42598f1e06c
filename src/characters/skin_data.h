#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "characters/skin_handlers.h"

namespace zorpa {

struct AnimationInfo;

/// The features that characters and babies have in common, and the "skin" of their records.
class SkinSet {
 public:
  virtual ~SkinSet() = default;

  /// Once the saved look is in place.
  void Init();
  /// Without a record the look stays as it is.
  void FromJSON(const Json& node);
  Json ToJSON();
  void ChangeExpressionSprites(const AnimationInfo& info);

 protected:
  struct Member {
    std::string_view key;
    SkinHandler* handler;  ///< Null for a feature that this figure lacks.
  };

  template <class Set>
  static void DescribeFeatures(engine::Schema<Set>& schema);
  template <class Handler>
  static SkinHandler* IfPresent(std::optional<Handler>& handler) {
    return handler ? &*handler : nullptr;
  }

  /// In the order of the record. Face and ears follow the body colour, which their own overrides.
  virtual std::vector<Member> Members() = 0;

  HairHandler hairHandler;
  BodyColorHandler bodyColorHandler;
  MouthHandler mouthHandler;
  EyeHandler eyeHandler;
  NoseHandler noseHandler;
  EyebrowHandler eyebrowHandler;
  std::optional<FaceHandler> faceHandler;
  std::optional<EarHandler> earHandler;
  std::optional<TailHandler> tailHandler;
  std::optional<HornHandler> hornHandler;
};

class SkinData : public SkinSet {
 public:
  static void Describe(engine::Schema<SkinData>& schema);

 private:
  std::vector<Member> Members() override;

  BeardHandler beardHandler;
};

class NewBornSkinData : public SkinSet {
 public:
  static void Describe(engine::Schema<NewBornSkinData>& schema);

 private:
  std::vector<Member> Members() override;

  NewBornBodyHandler bodyWearHandler;
};

}  // namespace zorpa
