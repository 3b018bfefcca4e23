/*
 * Checks ray casts, bounds and closest points against positions worked out by hand. A ray without
 * a direction points along kForward, and an empty one also starts at the origin. Some tests ask a
 * single collider and others the whole scene, where filters, order and switched-off objects
 * matter. Several change a shape or its parent and ask again at once, with no frame in between.
 */
#include "engine/physics/physics_test.h"
#include "engine/time/time.h"

namespace plumopal::test {
namespace {

using RayCastTest = PhysicsTest;

TEST_F(RayCastTest, MeetsEachShapeWhereItsParentHasJustPutIt) {
  // With time standing still no physics step can carry the new pose over, so the casts have to
  // pick it up themselves.
  Time::SetScale(0);
  Object& bone = Scene().AddChild("bone");
  Collider& box = bone.AddChild("box").Add<BoxCollider>({.center = {0, 1, 0}});
  Collider& sphere = bone.AddChild("sphere").Add<SphereCollider>();
  Collider& capsule = bone.AddChild("capsule").Add<CapsuleCollider>({.radius = 0.25f, .height = 2});
  Collider& mesh = bone.AddChild("mesh").Add<MeshCollider>({.mesh = std::make_shared<Mesh>(Mesh::Quad())});
  // This frame comes before the move, so the colliders have already been through one at their old
  // place.
  RunFrames();
  // The bone's y axis now lies along the world's -x.
  bone.SetPosition({0, 0, 10});
  bone.SetRotation(FromEuler({0, 0, 90}));
  // The box's centre (0, 1, 0) is scaled to 3 and turned to x = -3. The box then spans x from -4.5
  // to -1.5, y from -1 to 1 and z from 9 to 11. The sphere takes the largest scale, so its radius
  // is 1.5. The capsule's radius is 0.25 * 2 = 0.5 and its length 2 * 3 = 6 along x.
  bone.SetLocalScale({2, 3, 2});

  const struct {
    const char* what;
    Collider& collider;
    Ray ray;
    std::optional<float> distance;
  } cases[] = {
      {"box", box, {{-4.4f, 0.9f, 0}}, 9},
      {"beside the box", box, {{-4.4f, 1.1f, 0}}, {}},
      {"from inside the box", box, {{-3, 0, 10}}, {}},
      {"box behind", box, {{-3, 0, 12}}, {}},
      {"sphere", sphere, {{0.9f, 0, 0}}, 8.8f},
      {"corner of the sphere's bounds", sphere, {{1.2f, 1.2f, 0}}, {}},
      {"capsule's side", capsule, {{2, 0, 0}}, 9.5f},
      {"capsule's cap", capsule, {{2.8f, 0, 0}}, 9.6f},
      {"along the capsule", capsule, {{-5, 0, 10}, kRight}, 2},
      {"from inside the capsule", capsule, {{0, 0, 10}, kRight}, {}},
      {"mesh", mesh, {{1.4f, 0.9f, 0}}, 10},
      {"seam of the mesh, from behind", mesh, {{0, 0, 14}, -kForward}, 4},
      {"beside the mesh", mesh, {{1.6f, 0.9f, 0}}, {}},
  };
  // Where a hit is expected at x = 0.9, the sphere's front lies sqrt(1.5² - 0.9²) = 1.2 before its
  // centre, at 8.8. At x = 2.8 the ray is 0.3 off the centre of the capsule's cap, which puts the
  // cap's front 0.4 before it, at 9.6.
  for (const auto& [what, collider, ray, distance] : cases) {
    SCOPED_TRACE(what);
    const std::optional<RayHit> hit = collider.RayCast(ray);
    // An empty distance stands for a miss, as for rays that start inside a box or capsule.
    EXPECT_EQ(hit.has_value(), distance.has_value());
    if (hit && distance) {
      EXPECT_THAT(hit->point, IsWithin(1e-4f, ray.At(*distance)));
    }
  }
}

TEST_F(RayCastTest, SortsByDistanceAndSkipsWhatIsFilteredOffOrGone) {
  const auto names = [](const RayFilter& filter) {
    std::string found;
    for (const RayHit& hit : RayCastAll({}, filter)) found += hit.collider->Owner().Name();
    return found;
  };
  // Made in the order c, a, b, so that "abc" can come only from sorting by distance.
  Collider& c = Place("c", {0, 0, 9}).Add<BoxCollider>();
  Collider& a = Place("a", {0, 0, 3}).Add<BoxCollider>({.isTrigger = true});
  Collider& b = Place("b", {0, 0, 6}).Add<SphereCollider>();
  b.Owner().SetLayer(LayerMask::Named("Pet"));

  EXPECT_EQ(names({}), "abc");
  // The front of c is at 8.5, beyond the limit, while b's is at 5.5.
  EXPECT_EQ(names({.maxDistance = 8}), "ab");
  EXPECT_EQ(names({.layers = LayerMask::Named("Pet")}), "b");
  // The nearest is a trigger, so rays do meet triggers.
  EXPECT_EQ(RayCast({})->collider, &a);

  a.SetEnabled(false);
  EXPECT_FALSE(a.RayCast({}));
  // Each of the three drops out in its own way: a is disabled, b is scaled to nothing and c is
  // destroyed.
  b.Owner().SetLocalScale({});
  c.Owner().Destroy();
  RunFrames();
  EXPECT_FALSE(RayCast({}));
}

TEST_F(RayCastTest, GivesBothTextureCoordinatesOfTheMeshSetLast) {
  auto& collider = Place("pet", {0, 0, 2}).Add<MeshCollider>();
  const Ray ray{{0.25f, -0.3f, 0}};
  // Without a mesh the collider is simply not hit.
  EXPECT_FALSE(RayCast(ray));

  Mesh pose = Mesh::Quad();
  // Only this copy of the quad moves. Together with the object's z of 2 it puts the hit at 3.
  for (Vec3& position : pose.positions) position.z = 1;
  pose.uvs2.clear();
  // The second set swaps and halves the first, so a mix-up of the two would show.
  for (const Vec2& uv : pose.uvs) pose.uvs2.emplace_back(uv.y, uv.x / 2);
  collider.SetMesh(std::make_shared<Mesh>(pose));

  const RayHit hit = RayCast(ray).value();
  EXPECT_FLOAT_EQ(hit.distance, 3);
  // The quad runs from -0.5 to 0.5, so the hit at (0.25, -0.3) has uv (0.75, 0.2). The second set
  // then gives (0.2, 0.75 / 2).
  EXPECT_LT(glm::distance(hit.uv, Vec2(0.75f, 0.2f)), 1e-5f);
  EXPECT_LT(glm::distance(hit.uv2, Vec2(0.2f, 0.375f)), 1e-5f);
}

TEST_F(RayCastTest, BoundsAndClosestPointFollowAResizedShape) {
  auto& box = Place("area", {1, 0, 0}).Add<BoxCollider>();
  box.Owner().SetRotation(FromEuler({0, 90, 0}));
  box.SetSize({4, 2, 1});
  // The quarter turn lays the length of 4 along z and the depth of 1 along x, so the box reaches 1
  // + 0.5 in x and 2 in z.
  EXPECT_THAT(box.WorldBounds().max, IsWithin(1e-5f, Vec3(1.5f, 1, 2)));
  EXPECT_THAT(box.ClosestPoint({9, 0.5f, -9}), IsWithin(1e-5f, Vec3(1.5f, 0.5f, -2)));
  // A point inside the box is its own closest point.
  EXPECT_EQ(box.ClosestPoint({1.2f, 0.5f, 1}), Vec3(1.2f, 0.5f, 1));

  auto& capsule = Place("pet", {}).Add<CapsuleCollider>({.radius = 1, .height = 6});
  EXPECT_THAT(capsule.WorldBounds().min, IsWithin(1e-5f, Vec3(-1, -3, -1)));
  // The cap's centre is at (0, 2, 0), as the height of 6 includes both caps. From there the point
  // lies in direction (3, 4) / 5, and one radius along it is (0.6, 2.8).
  EXPECT_THAT(capsule.ClosestPoint({3, 6, 0}), IsWithin(1e-5f, Vec3(0.6f, 2.8f, 0)));
}

}  // namespace
}  // namespace plumopal::test
