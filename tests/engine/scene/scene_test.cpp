/*
 * Checks the life of objects and components: when their callbacks come, what destruction ends, how
 * scenes replace each other, and how poses pass from parent to child. Probe writes its callbacks
 * into a list shared by the whole test, so the order across objects can be compared in one go.
 * RunFrames drives the deferred work, such as OnStart, loading and destruction, so expectations
 * depend on how many frames have run. Tests call Take after the setup to drop the calls that are
 * not under test.
 */
#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Calls& calls) : _calls(calls) {}

 private:
  void Note(std::string_view call) { _calls.push_back(fmt::format("{} {}", Owner().Name(), call)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  Calls& _calls;
};

class SceneTest : public EngineTest {
 protected:
  // Probes write to calls, which is destroyed before the base class is. The run therefore has to
  // end here, while their last callbacks still have a list to write to.
  ~SceneTest() override { Quit(); }

  // Leaves the list empty, so the next expectation sees just what happened since.
  Calls Take() { return std::exchange(calls, {}); }

  Object& AddProbe(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<Probe>(calls);
    return object;
  }

  Calls calls;
};

TEST_F(SceneTest, ASceneIsWholeBeforeAnythingInItIsCreated) {
  Scenes::Define({"room", [&](Object& scene) {
                    AddProbe(scene, "a");
                    AddProbe(scene, "hidden").SetActive(false);
                    AddProbe(scene, "off").Get<Probe>()->SetEnabled(false);
                    calls.emplace_back("built");
                  }});
  const Subscription loaded = Scenes::Loaded().Subscribe([&](const std::string& name) { calls.push_back(name); });
  Scenes::Load("room");
  RunFrames();
  // Nothing is created until the builder has returned. The inactive object gets no call at all,
  // the disabled component is created but neither enabled nor started, and starts come after the
  // scene is announced as loaded.
  EXPECT_THAT(Take(), ElementsAre("built", "a create", "a enable", "off create", "room", "a start"));

  Scene().Find("hidden").SetActive(true);
  Scene().Find("a").SetActive(false);
  RunFrames();
  // Creating, enabling and disabling happen within SetActive, while the start waits for the frame.
  EXPECT_THAT(Take(), ElementsAre("hidden create", "hidden enable", "a disable", "hidden start"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEndsRefsAndSubscriptions) {
  Object& parent = Scene().AddChild("parent");
  const Ref<Object> child = AddProbe(parent, "child");
  const Ref<Probe> probe = child->Get<Probe>();
  Event<> event;
  event.Subscribe(*probe, [&] { calls.emplace_back("heard"); });
  RunFrames();
  Take();

  // The child is doomed three times over, by its parent, itself and its component, yet must be
  // disabled and destroyed once.
  parent.Destroy();
  child->Destroy();
  probe->Destroy();
  // The probe still hears this raise, because destruction waits for the end of the frame. The
  // raise after RunFrames must not reach it.
  event.Raise();
  RunFrames();
  event.Raise();
  EXPECT_THAT(Take(), ElementsAre("heard", "child disable", "child destroy"));
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(Scene().Children().empty());
}

TEST_F(SceneTest, AnAsynchronousLoadReportsProgressAndSparesPersistentObjects) {
  const Ref<Object> kept = Scene().AddChild("kept");
  const Ref<Object> lost = Scene().AddChild("lost");
  kept->MakePersistent();
  Scenes::Define({.name = "next", .preloads = {[] {}, [] {}, [] {}}});
  const auto load = Scenes::LoadAsync("next");
  RunFrames(2);
  // The three preloads and the scene itself make four steps, one a frame, so two frames give 2 /
  // 4. The old scene stays alive until the last step.
  EXPECT_EQ(load->progress, 0.5f);
  EXPECT_TRUE(lost);
  RunFrames(2);
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(kept && !lost);

  const auto unknown = Scenes::LoadAsync("nowhere");
  RunFrames();
  EXPECT_TRUE(unknown->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "next");
  EXPECT_THAT(Missing::All(), ElementsAre("scene nowhere"));
}

TEST_F(SceneTest, TheBackgroundStopsTimeAndQuittingEndsTheSceneFirst) {
  AddProbe(Scene(), "kept").MakePersistent();
  AddProbe(Scene(), "room");
  RunFrames();
  Take();

  device->window.Push(platform::FocusEvent{false});
  RunSeconds(5);
  device->window.Push(platform::FocusEvent{true});
  RunFrames();
  // All objects get one callback before any gets the next, and the return mirrors the departure:
  // resume comes before focus.
  EXPECT_THAT(Take(), ElementsAre("kept blur", "room blur", "kept pause", "room pause", "kept resume", "room resume",
                                  "kept focus", "room focus"));
  // The five seconds in the background must not count, so the clock holds just the few frames
  // around them.
  EXPECT_LT(Time::Now(), 0.05);

  Quit();
  // Every probe hears of the quit before anything is destroyed. The persistent object outlives the
  // scene, so callbacks in "room" can still use it.
  EXPECT_THAT(Take(),
              ElementsAre("kept quit", "room quit", "room disable", "room destroy", "kept disable", "kept destroy"));
}

TEST_F(SceneTest, TheFirstSingletonWinsUntilTheRunEnds) {
  struct Manager : Singleton<Manager> {
    void OnCreate() override { BecomeInstance(); }
  };
  const Manager& first = Scene().AddChild("first").Add<Manager>();
  const Ref<Manager> second = Scene().AddChild("second").Add<Manager>();
  RunFrames();
  EXPECT_EQ(Manager::TryInstance(), &first);
  // The component that comes second is removed, which clears the reference to it.
  EXPECT_FALSE(second);
  Restart();
  EXPECT_EQ(Manager::TryInstance(), nullptr);
}

TEST_F(SceneTest, ChildrenFollowTheirParentsAndKeepTheirPlaceWhenAdopted) {
  Object& arm = Scene().AddChild("arm");
  Object& hand = arm.AddChild("elbow").AddChild("hand");
  hand.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(hand.Position(), Vec3(0, 0, 1));
  arm.SetLocalPosition({0, 5, 0});
  arm.SetLocalRotation(FromEuler({0, 90, 0}));
  arm.SetLocalScale(Vec3(2));
  // The arm's scale makes the hand's offset (0, 0, 2), a quarter turn about y makes it (2, 0, 0),
  // and the arm's position lifts it to (2, 5, 0).
  EXPECT_LT(glm::distance(hand.Position(), Vec3(2, 5, 0)), 1e-5f);

  hand.SetParent(Scene());
  EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(2, 5, 0)), 1e-5f);
  EXPECT_LT(glm::distance(hand.Forward(), kRight), 1e-5f);
  EXPECT_EQ(hand.LocalScale(), Vec3(2));
  // The elbow is below the arm, so this would close a loop among the parents.
  EXPECT_THROW(arm.SetParent(arm.Find("elbow")), std::invalid_argument);
}

TEST_F(SceneTest, AnObjectMovesBetweenTwoPosesInTheWorldWhateverItsParent) {
  Object& from = Scene().AddChild("from");
  Object& to = Scene().AddChild("shelf").AddChild("to");
  to.Parent()->SetLocalPosition({2, 0, 0});
  to.SetLocalPosition({2, 0, 0});
  to.SetLocalRotation(FromEuler({0, 90, 0}));
  Object& mover = Scene().AddChild("turned");
  // The hand's parent is turned and scaled so that a pose blended in local space, and not in the
  // world, would come out wrong.
  mover.SetLocalRotation(FromEuler({0, -90, 0}));
  mover.SetLocalScale(Vec3(3));
  Object& hand = mover.AddChild("hand");
  struct Case {
    float weight;
    float x;
    float yaw;
  };
  // The target is at x = 2 + 2 = 4, turned by 90 degrees, so a quarter of the way is x = 1 and
  // 22.5 degrees. A weight of 1.5 has to stop at the target.
  for (const auto& [weight, x, yaw] : {Case{0, 0, 0}, Case{0.25f, 1, 22.5f}, Case{1, 4, 90}, Case{1.5f, 4, 90}}) {
    hand.MoveBetween(from, to, weight);
    EXPECT_LT(glm::distance(hand.Position(), Vec3(x, 0, 0)), 1e-5f) << weight;
    EXPECT_NEAR(ToEuler(hand.Rotation()).y, yaw, 1e-3f) << weight;
  }
}

}  // namespace
}  // namespace plumopal::test
