#pragma once

#include <string_view>
#include <vector>

#include "common/vocabulary.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

struct NewBornBodyAsset;

/// Shows one feature of a skin record on its renderers. What the record leaves out keeps the
/// template's look, and the record is written back exactly as it was read.
class SkinHandler {
 public:
  virtual ~SkinHandler() = default;

  void FromJSON(const Json& node);
  const Json& ToJSON() const { return customizedData; }

 protected:
  using Renderer = Ref<engine::SpriteRenderer>;

  virtual void Show(const Json& node) = 0;

  Json customizedData;
};

/// A feature that expressions replace for a while.
class ExpressiveHandler : public SkinHandler {
 public:
  /// Takes what is shown now as the character's own.
  void Init();
  /// Shows the character's own sprite again when `guid` names none.
  void ApplyExpressionSprites(std::string_view guid);

 protected:
  void ShowOwn(const Json& guid);

  Renderer renderer;

 private:
  Ref<engine::Sprite> ownSprite;
};

class EyeHandler : public ExpressiveHandler {
 public:
  static void Describe(engine::Schema<EyeHandler>& schema);

 private:
  void Show(const Json& node) override;
};

class EyebrowHandler : public ExpressiveHandler {
 public:
  static void Describe(engine::Schema<EyebrowHandler>& schema);

 private:
  void Show(const Json& node) override;
};

class MouthHandler : public ExpressiveHandler {
 public:
  static void Describe(engine::Schema<MouthHandler>& schema);

 private:
  void Show(const Json& node) override;
};

class HairHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<HairHandler>& schema);

 private:
  void Show(const Json& node) override;

  Renderer hairWear;
  Renderer hairWearBack;
};

/// Tints all bare skin. A baby lists only its head, nose and ears.
class BodyColorHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<BodyColorHandler>& schema);

 private:
  void Show(const Json& node) override;

  std::vector<Renderer> allSkin;
};

using NewBornBodyColorHandler = BodyColorHandler;

class NoseHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<NoseHandler>& schema);

 private:
  void Show(const Json& node) override;

  Renderer nose;
};

class BeardHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<BeardHandler>& schema);

 private:
  void Show(const Json& node) override;

  Renderer beard;
};

class FaceHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<FaceHandler>& schema);

 private:
  void Show(const Json& node) override;

  Renderer face;
};

class EarHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<EarHandler>& schema);

 private:
  void Show(const Json& node) override;

  Renderer lEar;
  Renderer rEar;
};

/// Unlike the other features, a tail or a horn is taken away by a GUID that names no sprite.
class TailHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<TailHandler>& schema);

 private:
  void Show(const Json& node) override;

  Renderer tail;
};

class HornHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<HornHandler>& schema);

 private:
  void Show(const Json& node) override;

  Renderer horn;
};

class NewBornBodyHandler : public SkinHandler {
 public:
  static void Describe(engine::Schema<NewBornBodyHandler>& schema);

  void Apply(const NewBornBodyAsset& bodyAsset);

 private:
  void Show(const Json& node) override;

  Renderer body;
};

}  // namespace zorpa
