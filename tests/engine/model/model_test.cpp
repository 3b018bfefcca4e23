/*
 * Builds a small binary glTF file in memory, loads it as a model and checks objects, picture,
 * clips and error handling. Document gives the JSON part, the float table gives the binary part,
 * and Glb packs both into one file. ModelTest::Add writes that file into the test's own assets and
 * loads it from there. Tests vary the JSON before packing, so offsets, counts and lengths in it
 * must keep matching the float table.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/model_clips.h"
#include "engine/model/add_model.h"
#include "engine/model/gltf_file.h"
#include "engine/physics/colliders.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "support/picture_test.h"

namespace plumopal::test {
namespace {

using Json = nlohmann::json;

// A skinned triangle with one morph target, on a bone that a clip turns.
const std::vector<float> kData = {
    0, 0, 0, 1, 0, 0, 0, 1, 0,                       // positions
    0, 1, 2,                                         // indices
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // joints
    1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,              // weights
    1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,  // inverse bind
    0, 2,                                            // times
    0, 0, 0, 1, 0, 1, 0, 0,                          // rotations
};

Json Document() {
  // Every accessor reads one view of the 62 floats, which are 248 bytes, and byteOffset is four
  // times the number of floats before it: the indices follow 9 floats at 36, the rotations follow
  // 54 at 216. Indices and joints are stored as floats too. The image points at the same bytes,
  // but no material uses its texture here.
  return Json::parse(R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 2]}],
    "nodes": [
      {"name": "bone", "translation": [2, 0, 0], "children": [1]},
      {"name": "door.001", "extras": {"collider": "box", "tag": "Door", "layer": "Taps", "hidden": 1, "swing": 1.5}},
      {"name": "flag", "mesh": 0, "skin": 0}],
    "meshes": [{"extras": {"targetNames": ["big"]}, "primitives": [{"indices": 1, "material": 0,
      "attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "targets": [{"POSITION": 0}]}]}],
    "materials": [{"extras": {"shader": "unlit", "gloss": 0.5}}],
    "skins": [{"joints": [0], "inverseBindMatrices": 4}],
    "animations": [{"name": "turn", "samplers": [{"input": 5, "output": 6}],
      "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
      {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 3, "byteOffset": 36},
      {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 3, "byteOffset": 48},
      {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 3, "byteOffset": 96},
      {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 1, "byteOffset": 144},
      {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 208},
      {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 2, "byteOffset": 216}],
    "images": [{"bufferView": 0, "mimeType": "image/png"}],
    "textures": [{"source": 0}],
    "bufferViews": [{"buffer": 0, "byteLength": 248}],
    "buffers": [{"byteLength": 248}]})");
}

template <class List>
std::string Bytes(const List& list) {
  // sizeof does not evaluate list[0], so an empty list is fine and gives an empty string.
  return {reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]};
}

// The file format wants its numbers with the low byte first, which is how the usual platforms hold
// them in memory.
std::string Word(std::size_t value) { return Bytes(std::vector{static_cast<std::uint32_t>(value)}); }

// Floats in `more` land directly behind kData, so their first byte is at offset 248.
std::string Glb(const Json& document, const std::vector<float>& more = {}) {
  std::string text = document.dump();
  // Chunks must fill whole groups of four bytes, and JSON may end in spaces: 13 characters become
  // 16. The binary part consists of floats and needs no padding.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  const std::string data = Bytes(kData) + Bytes(more);
  // The explicit length keeps the zero byte that ends the chunk's name, which a plain literal
  // would lose.
  const std::string chunks = Word(text.size()) + "JSON" + text + Word(data.size()) + std::string("BIN\0", 4) + data;
  // The total counts the header's own 12 bytes: the mark, the version and the total itself.
  return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

class ModelTest : public PictureTest {
 protected:
  ModelTest() {
    std::map<std::string, std::string> shaders;
    // The shaders are read before UseOwnAssets and written back after it, since the materials
    // still need them once the test has its own folder.
    for (const std::string& path : Resources::List("Shaders")) shaders[path] = *Resources::ReadFile(path, {".glsl"});
    UseOwnAssets();
    for (const auto& [path, source] : shaders) ownAssets->Write(path + ".glsl", source);
    camera = &AddCamera({.background = kBlack});
  }

  Object& Add(const std::string& glb) {
    // Each file gets a path of its own, so no load can be answered with an earlier model.
    const std::string path = "Props/model" + std::to_string(++_count);
    ownAssets->Write(path + ".glb", glb);
    return AddModel(Scene(), path);
  }

 private:
  int _count = 0;
};

TEST_F(ModelTest, NodesBecomeObjectsWithTheirProperties) {
  Object& model = Add(Glb(Document()));

  // The node is called "door.001" in the file, so the numeric ending is dropped from the object's
  // name.
  const Object& door = model.Find("door");
  // The door has no translation and sits at its parent bone's place. Loading mirrors x, so 2
  // becomes -2.
  EXPECT_EQ(door.Position(), Vec3(-2, 0, 0));
  EXPECT_EQ(door.Tag(), "Door");
  EXPECT_EQ(door.Layer(), LayerMask::Named("Taps"));
  EXPECT_FALSE(door.IsActive());
  EXPECT_NE(door.Get<BoxCollider>(), nullptr);
  EXPECT_EQ(NodeNumber(door, "swing"), 1.5f);
  EXPECT_EQ(model.GetInChildren<MeshRenderer>()->SharedMaterial()->GetFloat("gloss"), 0.5f);

  const auto clip = model.Get<ModelClips>()->Find("turn");
  EXPECT_EQ(clip->length, 2);
  EXPECT_EQ(clip->tracks.at(0).target, "bone");
  // The second key is (0, 1, 0, 0) in the file. Mirroring x flips the sign of a turn about y.
  EXPECT_EQ(clip->tracks.at(0).Sample(2), Vec4(0, -1, 0, 0));
  EXPECT_THAT(log.Problems(), ::testing::IsEmpty());
}

TEST_F(ModelTest, FromTheFrontItLooksAsItWasModelled) {
  Object& model = Add(Glb(Document()));
  // The half turn undoes the mirrored x, so the flag lies on the positive side again.
  model.SetRotation(AngleAxis(180, kUp));
  model.GetInChildren<SkinnedMeshRenderer>()->SetMorphWeight("big", 1);

  // The bone moves the triangle by 2 and the morph doubles it, so it covers x + y < 4 from x = 2
  // on. The first point is inside only with the morph, as 1.2 + 0.3 is more than 1. The second
  // would be inside if the bone were ignored, as 1.5 + 0.3 is less than 2.
  EXPECT_THAT(ColorAt(3.2f, 0.3f), Shows(kWhite));
  EXPECT_THAT(ColorAt(1.5f, 0.3f), Shows(kBlack));
}

TEST_F(ModelTest, AClipKeepsOnlyTheKeysThatShapeItsMotionAndMovesAsExported) {
  // Keyed at every second: a slide that holds, goes evenly, then turns away; a turn that holds, goes on, then takes
  // the far side of the same rotation, which is no turn at all.
  const std::vector<float> times = {0, 1, 2, 3, 4, 5};
  const std::vector<Vec3> slides = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
  const std::vector<Vec4> turns = {{0, 0, 0, 1},         {0, 0, 0, 1},         {0, 0.6f, 0, 0.8f},
                                   {0, -0.6f, 0, -0.8f}, {0, -0.6f, 0, -0.8f}, {0, 0.8f, 0, 0.6f}};
  std::vector<float> more = times;
  for (const Vec3& slide : slides) more.insert(more.end(), {slide.x, slide.y, slide.z});
  for (const Vec4& turn : turns) more.insert(more.end(), {turn.x, turn.y, turn.z, turn.w});
  Json document = Document();
  // The 48 added floats bring 248 bytes to 440. Buffer and view must both grow, or the new
  // accessors would reach past their end.
  const std::size_t size = kData.size() * sizeof(float) + more.size() * sizeof(float);
  document["buffers"][0]["byteLength"] = size;
  document["bufferViews"][0]["byteLength"] = size;
  const std::size_t start = kData.size() * sizeof(float);
  // The document already has accessors 0 to 6, so the three added here become 7, 8 and 9, the
  // numbers that the samplers below use. They start at 248, 272 and 344: six times take 24 bytes,
  // six slides 72.
  document["accessors"].push_back(
      {{"bufferView", 0}, {"componentType", 5126}, {"type", "SCALAR"}, {"count", 6}, {"byteOffset", start}});
  document["accessors"].push_back({{"bufferView", 0},
                                   {"componentType", 5126},
                                   {"type", "VEC3"},
                                   {"count", 6},
                                   {"byteOffset", start + 6 * sizeof(float)}});
  document["accessors"].push_back({{"bufferView", 0},
                                   {"componentType", 5126},
                                   {"type", "VEC4"},
                                   {"count", 6},
                                   {"byteOffset", start + (6 + 18) * sizeof(float)}});
  document["animations"][0]["samplers"] = {{{"input", 7}, {"output", 8}}, {{"input", 7}, {"output", 9}}};
  document["animations"][0]["channels"] = {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}},
                                           {{"sampler", 1}, {"target", {{"node", 0}, {"path", "rotation"}}}}};
  const auto clip = Add(Glb(document, more)).Get<ModelClips>()->Find("turn");
  ASSERT_NE(clip, nullptr);

  // These tracks keep every key and serve as the reference. The keys are mirrored by hand because
  // the loader mirrors them as well.
  Track slid{.channel = Channel::Position};
  Track turned{.channel = Channel::Rotation};
  for (std::size_t i = 0; i < times.size(); ++i) {
    slid.keys.push_back({times[i], Vec4(gltf::Mirrored(slides[i]), 0)});
    turned.keys.push_back({times[i], gltf::MirroredRotation(turns[i])});
  }
  // Tracks come in the order of the channels, the slide first and the turn second.
  const Track& slide = clip->tracks.at(0);
  const Track& turn = clip->tracks.at(1);
  // The keys at 1 and 3 go: the first lies in a hold, the second halfway between (0, 0, 0) and (2,
  // 0, 0). Those at 0, 2, 4 and 5 remain.
  EXPECT_EQ(slide.keys.size(), 4u) << "the held and the even stretches need no keys inside them";
  EXPECT_EQ(turn.keys.size(), 6u) << "nor does a rotation that comes round to the far side drop any";
  // Starts before the first key and runs past the last, so the held ends are compared as well.
  for (float time = -0.5f; time < 5.5f; time += 0.05f) {
    EXPECT_LT(glm::distance(slide.Sample(time), slid.Sample(time)), 1e-5f) << time;
    // The distance is taken over the four plain numbers, so a rotation with all its signs flipped
    // would count as different.
    EXPECT_LT(glm::distance(turn.Sample(time), turned.Sample(time)), 1e-5f) << time;
  }
}

TEST_F(ModelTest, ADamagedFileGivesOneLogLineAndAnEmptyObject) {
  // Each entry breaks one thing in a document that otherwise loads. A count of 2^62 times 12 bytes
  // wraps round to 0 in 64 bits, so a bare product would seem to fit. A stride of 200 puts the
  // third position at 400, past the 248 bytes. Using accessor 3 for JOINTS_0 takes weights for
  // joint numbers, and its 1 names a joint that the skin lacks. The emissive texture leads to an
  // image whose bytes are the geometry.
  const std::vector<std::pair<std::string, Json>> damages = {
      {"/scenes/0/nodes/0", 9},
      {"/nodes/0/children/0", 0},
      {"/nodes/0/translation", Json::array({1})},
      {"/nodes/1/extras/collider", "mesh"},
      {"/nodes/2/mesh", 9},
      {"/nodes/2/skin", 9},
      {"/skins/0/joints", Json::array({0, 1})},
      {"/skins/0/joints/0", 9},
      {"/meshes/0/primitives/0/material", 9},
      {"/meshes/0/primitives/0/attributes/JOINTS_0", 3},
      {"/meshes/0/primitives/0/targets/0/POSITION", 9},
      {"/accessors/0/count", 1ull << 62},
      {"/accessors/0/count", 2},
      {"/accessors/0/byteOffset", 240},
      {"/accessors/1/componentType", 5125},
      {"/accessors/6/count", 1},
      {"/bufferViews/0/byteOffset", 1ull << 40},
      {"/bufferViews/0/byteStride", 200},
      {"/buffers/0/uri", "../../secret.bin"},
      {"/animations/0/channels/0/target/node", 9},
      {"/animations/0/channels/0/target/path", "weights"},
      {"/materials/0/emissiveTexture/index", 0},
  };
  const std::string sound = Glb(Document());
  // The last of these lacks its final four bytes, so the lengths written in it promise more than
  // there is.
  std::vector<std::string> files = {"", "not a model, but long enough", sound.substr(0, sound.size() - 4)};
  for (const auto& [place, value] : damages) {
    Json document = Document();
    // Writing through a pointer creates members that are not there yet, such as byteStride or uri.
    document[Json::json_pointer(place)] = value;
    files.push_back(Glb(document));
  }

  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_TRUE(Add(files[i]).Children().empty()) << i;
    // An index from 3 on belongs to damages[i - 3]. The loop stops at the first wrong count
    // because all later ones would be off as well.
    ASSERT_EQ(log.Problems().size(), i + 1);
  }
}

}  // namespace
}  // namespace plumopal::test
