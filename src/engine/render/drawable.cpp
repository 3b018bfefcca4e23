/*
 * Lists each drawable from its construction to its destruction, without owning it, and hands out
 * copies of that list.
 */
#include "engine/render/drawable.h"

#include "engine/base/run_local.h"

namespace plumopal {
namespace {

RunLocal<std::vector<const Drawable*>> drawables;

}  // namespace

std::vector<const Drawable*> Drawable::All() { return *drawables; }

Drawable::Drawable() { drawables->push_back(this); }

Drawable::~Drawable() { std::erase(*drawables, this); }

}  // namespace plumopal
