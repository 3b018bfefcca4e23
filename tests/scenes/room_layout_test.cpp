/*
 * Loads each room's model and looks at it through a camera set up from the limits stored on its
 * anchor. One test turns the camera to the four corners of its range and counts background pixels.
 * The other casts rays to find a place on each hot spot where a fingertip fits, clear of the
 * display and of a box standing for the pet. Enter must come first, as it sets the room, anchor
 * and camera that the other helpers use.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "support/engine_test.h"

namespace plumopal {
namespace {

// Objects in the first list are tried with the camera as Enter leaves it. Those in the second need
// to fit at just one end of the yaw range.
struct RoomLayout {
  std::string name;
  std::vector<std::string> tappableAtRest;
  std::vector<std::string> tappableByTurning;
};

void PrintTo(const RoomLayout& room, std::ostream* out) { *out << room.name; }

const RoomLayout kRooms[] = {
    {"stage", {}, {}},
    {"meadow", {}, {}},
    {"shop", {}, {}},
    {"living_room",
     {"kitchenDoor", "bathroomDoor", "tv", "console", "sofa", "lamp", "fortuneWheelBacket", "malbert", "pumpkinBottom",
      "flags", "garland", "ball"},
     {"wardrobe", "slotMachine", "noticeBoard", "spider", "pumpkinTop", "plant", "blocks"}},
    {"bedroom", {"kitchenDoor", "sleepButtons"}, {}},
    {"childs_room", {}, {}},
    {"wardrobe", {}, {}},
    {"kitchen", {"livingroomDoor", "fridge"}, {}},
    {"bathroom", {"livingroomDoor", "toiletDoor", "sponge", "toothBrush"}, {}},
    {"farm", {"basket", "wateringCan"}, {}},
    {"greenhouse", {}, {}},
};

// A pixel of exactly this colour counts as a gap, so nothing in a room may be drawn in it.
constexpr Color kVoid{1, 0, 1, 1};
constexpr float kFingerRadius = 32;
/// Where the heads-up display lies at 1280x720.
const Rect kDisplay[] = {{{10, 600}, {125, 710}},
                         {{345, 655}, {935, 710}},
                         {{15, 90}, {100, 265}},
                         {{1180, 90}, {1265, 265}},
                         {{385, 10}, {895, 122}}};

class RoomLayoutTest : public test::EngineTest, public ::testing::WithParamInterface<RoomLayout> {
 protected:
  void Enter(platform::PixelSize screen) {
    options.size = screen;
    Restart();
    room = &AddModel(Scene(), "Rooms/" + GetParam().name);
    anchor = &room->Find("cameraAnchor");
    camera = &anchor->Add<Camera>({.background = kVoid});
    // Of the sizes tested here, just 780x360, with an aspect of 2.17, is wide enough for the extra
    // 10 degrees.
    const float horizontal = Limit("horizontalFov") + (camera->Aspect() > 1.8f ? 10.f : 0.f);
    // Converts the horizontal angle to a vertical one. With 90 degrees across and an aspect of 2,
    // it is 2 * atan(tan(45) / 2), or about 53 degrees.
    camera->Settings().fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(horizontal) / 2) / camera->Aspect()));
    RunFrames();
  }

  float Limit(std::string_view name) const { return NodeNumber(*anchor, name); }
  void Aim(float tilt, float yaw) { anchor->SetRotation(FromEuler({tilt, yaw, 0})); }

  static int VoidPixels() {
    Rendering::DrawFrame();
    const Bitmap frame = Rendering::ReadFrame();
    int count = 0;
    // Looks at one pixel in nine, so the result counts samples and not the pixels of the frame.
    for (int y = 0; y < frame.height; y += 3) {
      for (int x = 0; x < frame.width; x += 3) count += frame.At(x, y) == kVoid;
    }
    return count;
  }

  bool Reaches(const Collider* target, Vec2 point) const {
    const auto covers = [point](const Rect& rect) { return rect.Contains(point); };
    // A point off the screen or under the heads-up display is a miss, whatever lies behind it in
    // the room.
    if (!covers({{0, 0}, camera->PixelSize()}) || std::ranges::any_of(kDisplay, covers)) return false;
    const auto hit = RayCast(camera->ScreenPointToRay(point));
    // The hit must be on the target's own collider, so another one in front of it blocks the tap.
    return hit && hit->collider == target;
  }

  bool FingerFits(const Collider* target, Vec2 middle) const {
    // Tries eight points on a circle 32 pixels from the middle, one for each 45 degrees. The
    // middle itself is not tested.
    for (float angle = 0; angle < 360; angle += 45) {
      const Vec2 outwards{std::cos(Radians(angle)), std::sin(Radians(angle))};
      if (!Reaches(target, middle + outwards * kFingerRadius)) return false;
    }
    return true;
  }

  bool HasRoomForAFinger(Object& hotSpot) const {
    const Collider* target = hotSpot.Get<Collider>();
    const auto area = target ? camera->ScreenRect(target->WorldBounds()) : std::nullopt;
    if (!area) return false;
    for (float y = area->min.y; y < area->max.y; y += 2) {
      for (float x = area->min.x; x < area->max.x; x += 2) {
        if (FingerFits(target, {x, y})) return true;
      }
    }
    return false;
  }

  Object* room = nullptr;
  Object* anchor = nullptr;
  Camera* camera = nullptr;
};

TEST_P(RoomLayoutTest, FillsEveryScreenAtTheEndsOfTheCamerasTurn) {
  for (const platform::PixelSize screen : {platform::PixelSize{512, 384}, {640, 360}, {780, 360}}) {
    Enter(screen);
    for (const char* tilt : {"minTilt", "maxTilt"}) {
      for (const char* yaw : {"minYaw", "maxYaw"}) {
        Aim(Limit(tilt), Limit(yaw));
        EXPECT_EQ(VoidPixels(), 0) << screen.width << " wide at " << tilt << ", " << yaw;
      }
    }
  }
  Aim(0, 0);
  // Gives the zeros above their meaning: they would also come out if void pixels were not
  // recognised.
  EXPECT_GT(VoidPixels(), 0) << "the open side, behind the camera, must count as void";
}

TEST_P(RoomLayoutTest, LeavesRoomForAFingerOnEveryHotSpot) {
  Enter({1280, 720});
  // Stands in for the pet, which must not cover a hot spot either.
  Object& pet = room->Find("petAnchor");
  pet.Add<BoxCollider>({.center = {0, 0.85f, 0}, .size = {1.1f, 1.7f, 0.8f}});
  RunFrames();

  for (const std::string& name : GetParam().tappableAtRest) {
    const std::vector<Object*> hotSpots = room->FindAll(name);
    // With no object of that name the loop below would pass without testing anything.
    EXPECT_FALSE(hotSpots.empty()) << name;
    for (Object* hotSpot : hotSpots) EXPECT_TRUE(HasRoomForAFinger(*hotSpot)) << name;
  }
  for (const std::string& name : GetParam().tappableByTurning) {
    const auto fitsAt = [&](const char* yaw) {
      Aim((Limit("minTilt") + Limit("maxTilt")) / 2, Limit(yaw));
      return HasRoomForAFinger(room->Find(name));
    };
    EXPECT_TRUE(fitsAt("minYaw") || fitsAt("maxYaw")) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomLayoutTest, ::testing::ValuesIn(kRooms),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace plumopal
