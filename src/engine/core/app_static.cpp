#include "engine/core/app_static.h"

#include <vector>

namespace engine {
namespace {

struct Variable {
  void* address;
  void (*reset)(void*);
};

std::vector<Variable> variables;

}  // namespace

void detail::OnAppEnd(void* variable, void (*reset)(void*)) {
  variables.push_back({variable, reset});
}

void ResetAppStatics() {
  // A destructor may bring another variable back, which then joins the end of the list.
  while (!variables.empty()) {
    const Variable variable = variables.back();
    variables.pop_back();
    variable.reset(variable.address);
  }
}

}  // namespace engine
