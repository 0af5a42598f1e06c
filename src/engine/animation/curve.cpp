/*
 * Binds the generic key reader to floats and colours, passing the matching `ReadOne` for each
 * value in the content.
 */
#include "engine/animation/curve.h"

namespace engine {
namespace {

template <class T>
T ReadOne(const Json& json, const Reader& reader) {
  T value{};
  ReadContent(value, json, reader);
  return value;
}

}  // namespace

void ReadContent(Curve& curve, const Json& json, const Reader& reader) {
  curve.Read(json, reader, &ReadOne<float>);
}

void ReadContent(Gradient& gradient, const Json& json, const Reader& reader) {
  gradient.Read(json, reader, &ReadOne<Color>);
}

}  // namespace engine
