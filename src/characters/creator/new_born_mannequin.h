#pragma once

#include "characters/creator/sprite_mannequin.h"

namespace zorpa {

/// A baby: a head on a body that is one picture, clothes and all.
class NewBornMannequin : public SpriteMannequin {
 public:
  static void Describe(engine::Schema<NewBornMannequin>& schema);

  void SendAnalyticsEvents() override;

 protected:
  void ApplyRandomItems(const CCAssetManagerBase& catalogue) override;
};

/// A baby with ears and a horn.
class AnimalNewBornMannequin : public NewBornMannequin {
 public:
  static void Describe(engine::Schema<AnimalNewBornMannequin>& schema);

 protected:
  void ApplyRandomItems(const CCAssetManagerBase& catalogue) override;
};

}  // namespace zorpa
