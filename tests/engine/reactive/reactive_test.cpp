/*
 * Checks the order in which events, observables, collections, commands and gates call their
 * listeners, above all when a listener changes the very thing that is calling it. Listeners append
 * to a string or a vector, so one comparison covers both who was called and when. Subscriptions
 * end through a Subscription handle or through the Lifetime they were tied to.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/reactive/command.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_map.h"
#include "engine/reactive/ready_gate.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
  Event<> event;
  Lifetime owner;
  std::string calls;
  Subscription first;
  Subscription second;
  first = event.Subscribe([&] {
    first.Dispose();
    second.Dispose();
    event.Subscribe(owner, [&] { calls += "d"; });
    calls += "a";
  });
  second = event.Subscribe([&] { calls += "b"; });
  event.SubscribeOnce(owner, [&] { calls += "c"; });

  event.Raise();
  // The first listener disposes of the second before its turn, so "b" never comes. "d" was added
  // during the raise and has to wait for the next one, while "c" is used up by this one.
  EXPECT_EQ(calls, "ac");
  event.Raise();
  owner.EndSubscriptions();
  event.Raise();
  EXPECT_EQ(calls, "acd");
}

TEST(Event, AListenerMayDestroyIt) {
  auto event = std::make_unique<Event<int>>();
  const Subscription subscription = event->Subscribe([&](int) { event.reset(); });
  event->Raise(1);
  EXPECT_FALSE(subscription.IsActive());
}

TEST(Observable, GivesItsValueThenEachChangeInOrder) {
  Observable<int> level(1);
  Lifetime owner;
  std::vector<int> heard;
  level.Subscribe(owner, [&](int value) {
    if (value > 10) level.Set(10);
  });
  level.Subscribe(owner, [&](int value) { heard.push_back(value); });
  level.Set(1);
  level.Force(1);
  // The first listener answers 12 by setting 10 while 12 is still being told. The second must hear
  // 12 before 10, so the inner change waits its turn. Setting an equal value is silent, but Force
  // tells it again.
  level.Set(12);
  EXPECT_THAT(heard, ElementsAre(1, 1, 12, 10));
}

TEST(ObservableCollections, TellAfterTheyHaveChanged) {
  Lifetime owner;
  std::vector<int> heard;
  ObservableList<int> list;
  // The count is read inside the listener: 2, not 3, shows that the item has already gone when the
  // listeners are told.
  list.Removed().Subscribe(owner, [&](int) { heard.push_back(list.Count()); });
  for (const int item : {4, 5, 4}) list.Add(item);
  EXPECT_TRUE(list.Remove(4));
  EXPECT_FALSE(list.Remove(9));
  EXPECT_THAT(list.Items(), ElementsAre(5, 4));

  ObservableMap<std::string, int> map;
  map.Added().Subscribe(owner, [&](const std::string& key, int) { heard.push_back(*map.Find(key)); });
  map.Replaced().Subscribe(owner, [&](const std::string&, int value) { heard.push_back(-value); });
  map.Set("a", 7);
  map.Set("a", 8);
  EXPECT_THAT(heard, ElementsAre(2, 7, -8));
}

TEST(Command, RunsOnlyWhileItCan) {
  Command<int> command;
  int sum = 0;
  const Subscription subscription = command.Subscribe([&](int value) { sum += value; });
  EXPECT_TRUE(command.Execute(1));
  command.canExecute.Set(false);
  EXPECT_FALSE(command.Execute(2));
  EXPECT_EQ(sum, 1);
}

TEST(ReadyGate, RunsEachLivingWaiterOnceInOrder) {
  ReadyGate gate;
  Lifetime owner;
  Lifetime gone;
  std::string calls;
  gate.Check(owner, [&] {
    calls += "a";
    gate.Check(owner, [&] { calls += "!"; });
  });
  gate.Opened().Subscribe(owner, [&] { calls += "L"; });
  gate.Check(gone, [&] { calls += "x"; });
  gate.Check(owner, [&] { calls += "b"; });
  gone.EndSubscriptions();
  EXPECT_EQ(calls, "");

  gate.Open();
  gate.Open();
  // Waiters and Opened listeners share one order, that of their arrival: a, L, b. The check made
  // inside "a" finds the gate open and runs at once. The second Open calls L again, but the
  // waiters are spent.
  EXPECT_EQ(calls, "a!LbL");
}

}  // namespace
}  // namespace plumopal::test
