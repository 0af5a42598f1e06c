/*
 * Compiles fragment shaders from content in the forms that their switches call for, and hands them
 * their uniforms. `Of` finds the switches in a source, reads from the property blocks which of
 * them are on, and compiles a form when that combination is first asked for. When drawing, `Use`
 * has to come before `SetProperties`, because uniforms are written to whichever program is
 * current.
 */
#include "engine/render/shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <sstream>

#include "engine/core/app_static.h"
#include "engine/render/gl.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// `uView` holds a corner and a size: a world x of `uView.x` lands on -1, and one of `uView.x +
// uView.z` on 1. The colour leaves here already multiplied by its alpha.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 world;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 local;
layout(location = 3) in vec4 color;
uniform vec4 uView;
out vec2 vUv;
out vec2 vLocal;
flat out vec4 vColor;
void main() {
  vUv = uv;
  vLocal = local;
  vColor = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4((world - uView.xy) / uView.zw * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Goes in front of each content shader, as GLSL ES wants the version on the first line. `SpriteUv`
// undoes the sprite's placement on its page, giving 0 to 1 across the sprite.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec2 vLocal;
flat in vec4 vColor;
uniform sampler2D uSprite;
uniform vec4 uSpriteUv;
uniform vec4 uBounds;
uniform vec4 uLight;
out vec4 fragColor;
vec4 SpriteColor() { return texture(uSprite, vUv); }
vec2 SpriteUv() { return (vUv - uSpriteUv.xy) / uSpriteUv.zw; }
vec4 Lit(vec4 color) { return color * uLight; }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
)";

// Compiler logs and uniform names are both cut to fit this.
constexpr int kMaxText = 1024;

/// The compiled forms of one source, by the switches that they have on.
struct Variants {
  std::string text;
  // In order of first appearance; a switch's index here is its index in the keys of `compiled`.
  std::vector<std::string> switches;
  // `Of` hands out references to these, which stay valid because a map does not move its elements
  // when others are added.
  std::map<std::vector<bool>, Shader> compiled;
};

AppStatic<std::map<int, Variants>> shadersBySource;

/// The names of its `#ifdef _Name` lines, each once.
std::vector<std::string> SwitchesIn(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string directive, name;
    words >> directive >> name;
    // The directive must be one word and the name must start with an underscore, so `#ifdef GL_ES`
    // adds no switch.
    if (directive == "#ifdef" && name.starts_with('_') && !std::ranges::count(names, name)) {
      names.push_back(name);
    }
  }
  return names;
}

/// Answers the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char complaints[kMaxText] = "";
  glGetShaderInfoLog(shader, kMaxText, nullptr, complaints);
  glAttachShader(program, shader);
  // GL only marks the shader for deletion while it is attached, and frees it along with the
  // program.
  glDeleteShader(shader);
  return complaints;
}

void SetRect(GLint location, const Rect& rect) {
  if (location >= 0) glUniform4f(location, rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

template <class T>
T Held(const PropertyBlock::Value* value) {
  // No value and a value of another type both read as zero, so a switch that was given a colour
  // stays off.
  const T* held = std::get_if<T>(value);
  return held ? *held : T{};
}

}  // namespace

const Shader& Shader::Of(const TextAsset& source) {
  static const PropertyBlock kNone;
  return Of(source, nullptr, kNone);
}

const Shader& Shader::Of(const TextAsset& source, const PropertyBlock* own,
                         const PropertyBlock& shared) {
  Variants& variants = shadersBySource->try_emplace(source.InstanceId()).first->second;
  if (variants.text.empty()) {
    variants.text = source.Text();
    variants.switches = SwitchesIn(variants.text);
  }
  std::vector<bool> isOn;
  std::vector<std::string> on;
  for (const std::string& name : variants.switches) {
    const PropertyBlock::Value* value = own ? own->Find(name) : nullptr;
    // An own value of 0 is still a value, so it turns off a switch that the shared block has on.
    if (!value) value = shared.Find(name);
    isOn.push_back(Held<float>(value) != 0);
    if (isOn.back()) on.push_back(name);
  }
  const auto found = variants.compiled.find(isOn);
  if (found != variants.compiled.end()) return found->second;
  // The shader is built in place, since it cannot be copied. If its constructor throws, nothing is
  // stored and the next call compiles again.
  return variants.compiled.try_emplace(isOn, source, variants.text, on).first->second;
}

Shader::Shader(const TextAsset& source, const std::string& text,
               const std::vector<std::string>& on) {
  std::string switches;
  // Defined as itself, the name still reads the uniform.
  for (const std::string& name : on) switches += fmt::format("#define {0} {0}\n", name);
  // The `#line` directive restarts the count after the prelude and the defines, so that complaints
  // give line numbers of the content's own text.
  const std::string fragmentShader = kFragmentPrelude + switches + "#line 1\n" + text;
  gl::Require();
  program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  const std::string complaints = Attach(program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    // The destructor does not run when the constructor throws, so the program has to be released
    // here.
    glDeleteProgram(program);
    throw ContentError(source.Path() + " does not compile: " + complaints);
  }
  FindUniforms();
}

Shader::~Shader() { glDeleteProgram(program); }

void Shader::FindUniforms() {
  const auto locate = [&](const std::string& name) {
    return glGetUniformLocation(program, name.c_str());
  };
  view = locate("uView");
  light = locate("uLight");
  spriteUv = locate("uSpriteUv");
  localBounds = locate("uBounds");

  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[kMaxText];
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, kMaxText, nullptr, &length, &type, name);
    // An underscore marks the content's own uniforms; the engine's, such as `uView`, are located
    // by name above.
    if (name[0] != '_') continue;
    // Without a companion the size location is -1, and GL ignores writes to that. The companion is
    // itself listed as a uniform, but its vec2 type matches no branch in `SetProperties`.
    properties.push_back({name, type, locate(name), locate(std::string(name) + "_Size")});
  }
}

void Shader::Use(const ShaderInputs& inputs) const {
  glUseProgram(program);
  SetRect(view, inputs.view);
  SetRect(spriteUv, inputs.spriteUv);
  SetRect(localBounds, inputs.localBounds);
  // The alpha of 1 lets `Lit` tint a colour without changing its opacity.
  glUniform4f(light, inputs.light.r, inputs.light.g, inputs.light.b, 1);
}

void Shader::SetProperties(const PropertyBlock* own, const PropertyBlock& shared,
                           const Texture& fallback) const {
  int unit = 0;
  for (const Uniform& uniform : properties) {
    const PropertyBlock::Value* value = own ? own->Find(uniform.name) : nullptr;
    if (!value) value = shared.Find(uniform.name);
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.location, Held<float>(value));
    } else if (uniform.type == GL_FLOAT_VEC4) {
      glUniform4fv(uniform.location, 1, glm::value_ptr(Held<Vector4>(value)));
    } else if (uniform.type == GL_FLOAT_MAT4) {
      glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(Held<Matrix>(value)));
    } else if (uniform.type == GL_SAMPLER_2D) {
      const Ref<Texture> set = Held<Ref<Texture>>(value);
      const Texture& texture = set ? *set : fallback;
      // Counting up before use gives the first sampler unit 1 and the second unit 2. The unit must
      // be active before `Bind`, which acts on the active one.
      glActiveTexture(GL_TEXTURE0 + ++unit);
      texture.Bind();
      glUniform1i(uniform.location, unit);
      // The size is in world units: 200 pixels at 100 to the unit give 2.
      glUniform2fv(uniform.sizeLocation, 1, glm::value_ptr(texture.Size() / texture.pixelsPerUnit));
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
