#include "engine/render/material.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace plumopal {

Material::Material(Setup setup) : _settings(std::move(setup)) {
  // So that a misspelt shader is reported in runs that never draw, too.
  Shader::Named(_settings.shader);
}

float Material::GetFloat(std::string_view name) const {
  const auto parameter = _parameters.find(name);
  const float* value = parameter == _parameters.end() ? nullptr : std::get_if<float>(&parameter->second);
  return value ? *value : 0;
}

void Material::SetFloat(std::string_view name, float value) { _parameters[std::string(name)] = value; }

void Material::SetColor(std::string_view name, Color value) { _parameters[std::string(name)] = value; }

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  // The texture may be one that is painted or shows a film.
  _settings.isScenery = false;
  if (texture) {
    _parameters[std::string(name)] = std::move(texture);
  } else {
    _parameters.erase(std::string(name));
  }
}

gl::Program* Material::Use(std::string defines) const {
  const auto shader = Shader::Named(_settings.shader);
  if (!shader) return nullptr;
  for (const auto& [name, value] : _parameters) {
    const std::string define = (name.starts_with('_') ? "HAS" : "HAS_") + name;
    if (shader->Mentions(define)) defines += ' ' + define;
  }
  if (_settings.blend != gl::Blend::Opaque) defines += " BLENDED";
  gl::Program* program = shader->Use(defines);
  if (!program) return nullptr;

  program->Set("materialColor", _settings.color);
  // Programs are shared by materials, and a float left over from another one would show.
  for (const std::string& uniform : program->Floats()) {
    if (!_parameters.contains(uniform)) program->Set(uniform, 0.0f);
  }
  int unit = 0;
  for (const auto& [name, value] : _parameters) {
    if (!program->Has(name)) continue;
    if (const auto* number = std::get_if<float>(&value)) {
      program->Set(name, *number);
    } else if (const auto* color = std::get_if<Color>(&value)) {
      program->Set(name, *color);
    } else {
      std::get<std::shared_ptr<const Texture>>(value)->Bind(unit);
      program->SetSampler(name, unit++);
    }
  }
  return program;
}

}  // namespace plumopal
