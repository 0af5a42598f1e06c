/*
 * Keeps the scene history in a vector whose back is the top.
 */
#include "app/scene_stack.h"

#include <stdexcept>

namespace zorpa {

void SceneStack::Push(std::string sceneName, Json config) {
  entries.push_back({std::move(sceneName), std::move(config)});
}

SceneStack::Entry SceneStack::Pop() {
  // Peek throws on an empty history, before pop_back could run on it.
  Entry top = Peek();
  entries.pop_back();
  return top;
}

const SceneStack::Entry& SceneStack::Peek() const {
  if (entries.empty()) throw std::out_of_range("the scene history is empty");
  return entries.back();
}

}  // namespace zorpa
