#pragma once

#include <memory>
#include <vector>

#include "engine/model/gltf_file.h"
#include "engine/model/model.h"
#include "engine/render/mesh.h"

namespace plumopal::gltf {

/// Each primitive becomes a part. `skin` is -1 for none.
Mesh ReadMesh(const File& file, int mesh, int skin);

/// In the file's order.
std::vector<std::shared_ptr<const Material>> ReadMaterials(const File& file);

/// `nodes` are the file's, read already.
Clips ReadClips(const File& file, const std::vector<Model::Node>& nodes);

}  // namespace plumopal::gltf
