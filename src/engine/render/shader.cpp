/*
 * Turns one GLSL source into a program for each set of defines. Named finds or loads the shader,
 * Import expands its includes, and nothing is compiled until Use first asks for a variant. Absent
 * shaders and variants that fail stay in their maps as empty entries, so neither is tried again.
 */
#include "engine/render/shader.h"

#include <sstream>
#include <stdexcept>

#include "engine/base/missing.h"
#include "engine/base/run_local.h"
#include "engine/resources/resources.h"

namespace plumopal {
namespace {

constexpr std::string_view kFolder = "Shaders/";
constexpr std::string_view kInclude = "#include \"";
constexpr int kMaxIncludeDepth = 8;

// Compiling is slow enough to be seen, so shaders outlast the scenes that used them.
RunLocal<std::map<std::string, std::shared_ptr<const Shader>, std::less<>>> shaders;

std::string ExpandIncludes(const std::string& source, int depth) {
  // The file itself has depth 0, so eight nested includes pass and the ninth throws. Without the
  // limit, a file that includes itself would recurse without end.
  if (depth > kMaxIncludeDepth) throw std::runtime_error("it includes itself");
  std::string expanded;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    // Only a line that has the directive in its first column is expanded.
    if (line.starts_with(kInclude)) {
      // For `#include "Include/mesh"` the name starts at 10 and the last quote is at 22, which
      // leaves the 12 characters of Include/mesh.
      const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      const auto included = Resources::ReadFile(std::string(kFolder) + name, {".glsl"});
      if (!included) throw std::runtime_error("there is no " + name + " to include");
      line = ExpandIncludes(*included, depth + 1);
    }
    expanded += line + '\n';
  }
  return expanded;
}

}  // namespace

std::shared_ptr<Shader> Shader::Import(const std::string& path) {
  const auto source = Resources::ReadFile(path, {".glsl"});
  return source ? std::make_shared<Shader>(path, ExpandIncludes(*source, 0)) : nullptr;
}

std::shared_ptr<const Shader> Shader::Named(std::string_view name) {
  if (const auto known = shaders->find(name); known != shaders->end()) return known->second;
  // The pointer kept here also stops Resources::ReleaseUnused from freeing the shader and its
  // compiled variants.
  return shaders->emplace(name, Resources::Load<Shader>(std::string(kFolder).append(name))).first->second;
}

gl::Program* Shader::Use(const std::string& defines) const {
  // The key is the text as written, so "A B" and "B A" compile as two variants.
  auto variant = _variants.find(defines);
  if (variant == _variants.end()) variant = _variants.emplace(defines, Compile(defines)).first;
  std::optional<gl::Program>& program = variant->second;
  if (!program) return nullptr;
  program->Use();
  // Entries of a std::map stay where they are, so this pointer survives the adding of other
  // variants.
  return &*program;
}

std::optional<gl::Program> Shader::Compile(const std::string& defines) const {
  // GLSL wants the version before anything else, so the defines can only follow it.
  std::string head = "#version 300 es\nprecision highp float;\n";
  std::istringstream words(defines);
  for (std::string word; words >> word;) head += "#define " + word + '\n';
  try {
    return gl::Program(head + "#define VERTEX\n#define VARYING out\n" + _source,
                       head + "#define FRAGMENT\n#define VARYING in\n" + _source);
  } catch (const std::runtime_error& error) {
    Missing::Report(kKind, _path, error.what());
    return std::nullopt;
  }
}

}  // namespace plumopal
