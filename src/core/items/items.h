#pragma once

#include "engine/scene/object.h"

namespace nocturo {

// One cell of the item library. It shows only once its item is owned, with a badge until it has been opened.
class Items : public Component {
 public:
  static void Describe(Schema<Items>& is);

  int itemId = 0;  // the library index
  Ref<Object> newImage;

  static bool checkItemOwnStatus(int libraryIndex);
  // Leaves out the last entry, which is the reward for all the others.
  static bool checkCollectItemAll();
  void CheckAndShowNewMark();

  void Validate() const override;
  void OnStart() override;
};

}  // namespace nocturo
