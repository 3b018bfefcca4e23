/*
 * Drives animators from small JSON graphs and checks states, transitions, curves, blends, hooks
 * and the reporting of faults. Start writes the graph as an asset, builds an object with one child
 * and runs a frame, so the tests begin in the graph's start state. They then set parameters or
 * play a state, run frames and read the child's position or the recorded calls.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/model_clips.h"
#include "engine/base/missing.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AnimatorTest : public EngineTest {
 protected:
  /// An animator on an object that has a child "leaf".
  Animator& Start(std::string_view graph, Clips clips = {}) {
    UseOwnAssets().Write("graph.json", graph);
    Object& root = Scene().AddChild("root");
    leaf = &root.AddChild("leaf");
    // The clips are put on the object before the animator is.
    root.Add<ModelClips>(std::move(clips));
    Animator& animator = Animate(root, "graph");
    RunFrames();
    return animator;
  }

  // Not owned here; it points into the scene and is set anew by each Start.
  Object* leaf = nullptr;
};

// With a single key the position is the same at any time, so results depend on the blend alone.
std::shared_ptr<const Clip> StillClip(std::string name, Vec3 position) {
  const Track track{.target = "leaf", .channel = Channel::Position, .keys = {{.value = Vec4(position, 0)}}};
  return std::make_shared<Clip>(Clip{std::move(name), 1, {track}});
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItUp) {
  // The second transition has no "from" and so applies in any state; the first needs "rest" and
  // Way at 1 and is listed ahead of it.
  Animator& animator = Start(R"({
    "parameters": {"Go": "trigger", "IsLocked": true, "Way": 0},
    "start": "rest",
    "states": {"rest": {}, "one": {"length": 1, "then": "rest"}, "two": {"length": 1, "then": "rest"}},
    "transitions": [{"from": "rest", "to": "one", "when": ["Go", "!IsLocked", "Way == 1"]},
                    {"to": "two", "when": ["Go", "!IsLocked"]}]})");
  animator.SetTrigger("Go");
  animator.SetInt("Way", 1);
  // The lock blocks both transitions, and the trigger has to stay set through these frames.
  RunFrames(5);
  EXPECT_TRUE(animator.IsInState("rest"));

  animator.SetBool("IsLocked", false);
  // One frame makes the transition, and the other 30 are half a second of a state that lasts one.
  RunFrames(31);
  EXPECT_TRUE(animator.IsInState("one"));
  EXPECT_FALSE(animator.GetBool("Go"));
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-4);

  animator.SetTrigger("Go");
  RunFrames();
  // Way is still 1, but the first transition starts only from "rest", so the general one takes the
  // trigger.
  EXPECT_TRUE(animator.IsInState("two"));
  RunSeconds(1.1);
  EXPECT_TRUE(animator.IsInState("rest"));
  EXPECT_THAT(Missing::All(), IsEmpty());
}

TEST_F(AnimatorTest, CurvesMoveFromWhereverTheObjectRestsAndThenLetGo) {
  Animator& animator = Start(R"({
    "parameters": {"Level": 0},
    "start": "rest",
    "states": {
      "rest": {},
      "stay": {"keep": true},
      "lift": {"curves": {"leaf:move.y": [[0, 0], [1, 2, "linear"]], "parameter.Level": [[0, 0], [1, 8, "linear"]]},
               "then": "stay"}}})");
  leaf->SetLocalPosition({5, 1, 0});
  animator.Play("lift");
  RunFrames(31);
  // Curves add to the resting position: halfway the curve gives 1, on top of the child's own 1.
  EXPECT_NEAR(leaf->LocalPosition().y, 2, 1e-3);
  EXPECT_NEAR(animator.GetFloat("Level"), 4, 1e-3);
  RunSeconds(1);
  // "stay" has "keep", so the end value 1 + 2 = 3 is held after "lift" is over.
  EXPECT_EQ(leaf->LocalPosition(), Vec3(5, 3, 0));

  animator.Play("rest", 0.5f);
  // After the frame that starts the change, 15 frames are a quarter of a second, half the blend:
  // midway between 3 and 1.
  RunFrames(16);
  EXPECT_NEAR(leaf->LocalPosition().y, 2, 1e-3);
  RunSeconds(0.5);
  EXPECT_EQ(leaf->LocalPosition(), Vec3(5, 1, 0));
  // Once the blend has ended the animator must no longer write the position, or this value would
  // be overwritten.
  leaf->SetLocalPosition({0, 7, 0});
  RunFrames();
  EXPECT_EQ(leaf->LocalPosition(), Vec3(0, 7, 0));
}

TEST_F(AnimatorTest, ABlendLeansTowardsItsSides) {
  Animator& animator = Start(
      R"({"parameters": {"X": 0, "Y": 0}, "start": "look", "states": {"look": {"clip": "c", "loop": true,
          "blend": {"x": "X", "y": "Y", "reach": [-2, 1], "left": "l", "right": "r", "down": "d", "up": "u"}}}})",
      {StillClip("c", {0, 0, 1}), StillClip("l", {-1, 0, 1}), StillClip("r", {1, 0, 1}), StillClip("d", {0, -1, 1}),
       StillClip("u", {0, 1, 1})});
  animator.SetFloat("X", 1);
  animator.SetFloat("Y", 9);
  RunFrames();
  // Each input is divided by its reach and limited to 1. X gives 1 / -2 = -0.5, half way to the
  // left clip; Y gives 9, cut to 1, fully up. z is 1 in every clip and stays so.
  EXPECT_EQ(leaf->LocalPosition(), Vec3(-0.5, 1, 1));
}

TEST_F(AnimatorTest, HooksAndEventsComeInOrderAndFollowSpeedAndTimeScale) {
  struct Recorder : StateHook {
    explicit Recorder(std::vector<std::string>& calls) : calls(calls) {}
    void OnStateEnter(Animator& animator) override { calls.push_back(fmt::format("enter {}", animator.StateLength())); }
    void OnStateExit(Animator&) override { calls.emplace_back("exit"); }
    std::vector<std::string>& calls;
  };
  Animator& animator = Start(R"({
    "start": "rest",
    "states": {
      "rest": {},
      "once": {"speed": 2, "tags": ["busy"], "then": "round",
               "events": [{"time": 0, "name": "first"}, {"time": 1, "name": "last"}]},
      "round": {"length": 1, "loop": true, "tags": ["busy"], "events": [{"time": 0.5, "name": "beat"}]}}})");
  std::vector<std::string> calls;
  animator.AddHook<Recorder>("busy", calls);
  const Subscription events = animator.Events().Subscribe([&](const std::string& name) { calls.push_back(name); });

  animator.Play("once");
  RunSeconds(2.2);
  // "once" has no length of its own and reports 0.5 at speed 2. That leaves 1.7 seconds for
  // "round", whose beats fall at 0.5 and 1.5. The event at the very end still comes before the
  // exit.
  EXPECT_THAT(calls, ElementsAre("enter 0.5", "first", "last", "exit", "enter 1", "beat", "beat"));

  calls.clear();
  Time::SetScale(0);
  RunSeconds(3);
  Time::SetScale(1);
  animator.SetSpeed(0);
  RunSeconds(3);
  EXPECT_THAT(calls, IsEmpty());

  // Switching the object off and on returns the animator to its start state. "rest" lacks the tag,
  // so the hook hears only the exit.
  animator.Owner().SetActive(false);
  animator.Owner().SetActive(true);
  RunFrames();
  EXPECT_TRUE(animator.IsInState("rest"));
  EXPECT_THAT(calls, ElementsAre("exit"));
}

TEST_F(AnimatorTest, ADamagedGraphGivesOneLogLineAndStandsStill) {
  // In order: cut short, an undefined start state, an unknown key, key times that run backwards, a
  // speed too large for a float, an undeclared parameter, and very deep nesting.
  const std::string cases[] = {
      R"({"start": "a", "states": {"a": )",
      R"({"start": "b", "states": {"a": {}}})",
      R"({"start": "a", "states": {"a": {"lop": true}}})",
      R"({"start": "a", "states": {"a": {"curves": {"scale": [[1, 0], [0, 1]]}}}})",
      R"({"start": "a", "states": {"a": {"speed": 1e300}}})",
      R"({"start": "a", "states": {"a": {}}, "transitions": [{"to": "a", "when": ["Nothing"]}]})",
      std::string(100000, '[') + std::string(100000, ']'),
  };
  for (const std::string& graph : cases) {
    // The log is not cleared between cases, so each is measured by its growth. Three more frames
    // must not repeat the line.
    const std::size_t before = log.Problems().size();
    Start(graph);
    RunFrames(3);
    ASSERT_EQ(log.Problems().size(), before + 1) << graph.substr(0, 100);
    EXPECT_THAT(log.Problems().back(), HasSubstr("animator \"graph\""));
  }
}

TEST_F(AnimatorTest, UnknownNamesAreRecordedAsMissing) {
  // No clip was passed to Start and the only child is "leaf", so "walk" and "twig" both lead
  // nowhere.
  Animator& animator = Start(R"({"start": "a", "states": {"a": {"clip": "walk", "curves": {"twig:scale": 1}}}})");
  animator.SetTrigger("Jump");
  animator.Play("b");
  EXPECT_THAT(Missing::All(), ElementsAre("animated property root/twig:scale", "animation clip graph:walk",
                                          "animation parameter graph:Jump", "animation state graph:b"));
}

}  // namespace
}  // namespace plumopal::test
