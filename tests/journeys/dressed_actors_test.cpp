/*
 * Follows clothes from the wardrobe to the actor of a minigame. Worn pieces are told apart by
 * their alpha masks, and their fit is measured in the space of a bone, so that the movement of the
 * whole actor cancels out.
 */
#include <gmock/gmock.h>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "pet/rooms/wardrobe/wardrobe_item_meta_container.h"
#include "support/minigame_journey.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;

std::vector<WardrobeItemMetaContainer*> Pieces() {
  return World::Current().FindComponents<WardrobeItemMetaContainer>();
}

std::vector<const Texture*> MasksOfPieces() {
  std::vector<const Texture*> masks;
  for (const WardrobeItemMetaContainer* piece : Pieces()) masks.push_back(piece->AlphaMask().get());
  return masks;
}

// The masks are compared by address, which relies on the loader handing out the same texture
// object that the worn piece holds.
const Texture* MaskOf(const std::string& item) {
  return Resources::Load<Texture>("WardrobeItems/" + item + "_mask").get();
}

Vec3 Middle(const WardrobeItemMetaContainer& piece) {
  return piece.Owner().Get<SkinnedMeshRenderer>()->WorldBounds().Center();
}

/// Where the middle of the piece is in the space of a bone of the actor that wears it.
Vec3 Seen(const WardrobeItemMetaContainer& piece, const char* bone) {
  const Mat4 toBone = glm::inverse(piece.Owner().Parent()->Find(bone).WorldMatrix());
  // The fourth component of 1 makes the matrix apply its translation as well as its rotation.
  return Vec3(toBone * Vec4(Middle(piece), 1));
}

using DressedActorJourney = MinigameJourney;

TEST_F(DressedActorJourney, TheRunnerWearsTheBoughtHatThroughAJumpButNotTheGlassesThatWereOnlyTriedOn) {
  // The save has to exist before the launch that reads it. It holds one hat, both bought and worn,
  // so the glasses are the only piece on trial.
  dataFolder.Write("idata.json", R"({"appliedClothes":["beanie"],"purchasedClothes":["beanie"]})");
  LaunchAs({.level = 20});
  player->Tap("wardrobeBtn");
  player->WaitForScene(SceneName::WARDROBE);
  player->Tap("Glasses");
  player->Tap("roundGlasses/buttonImage");
  player->Wait(0.6);
  ASSERT_EQ(GameManager::Inventory().AppliedItems.size(), 2) << "the glasses are on in the wardrobe";
  player->Tap("homeBtn");
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Tap("console");
  player->WaitForScene(SceneName::MINIGAMES);
  Choose("runner", SceneName::RUNNER);

  // Each also accepts an empty list, so this check must come first, or an undressed runner would
  // pass.
  ASSERT_THAT(Pieces(), Not(IsEmpty()));
  EXPECT_THAT(MasksOfPieces(), Each(MaskOf("beanie")));
  EXPECT_THAT(MasksOfPieces(), Not(Contains(MaskOf("roundGlasses"))));

  const WardrobeItemMetaContainer& hat = *Pieces().front();
  // Both reference values are taken before the jump, one in world space and one in the space of
  // the head.
  const float standing = Middle(hat).y;
  const Vec3 onTheHead = Seen(hat, "head");
  player->Tap("jumpButton");
  player->WaitUntil([&] { return Middle(hat).y > standing + 0.5f; }, "the hat to rise with the jump", 1);
  // The hat is now at least half a unit higher in the world, yet its place relative to the head
  // may differ by less than 0.05.
  EXPECT_LT(glm::distance(Seen(hat, "head"), onTheHead), 0.05f) << "it stays where it sits on the head";
}

}  // namespace
}  // namespace plumopal::test
