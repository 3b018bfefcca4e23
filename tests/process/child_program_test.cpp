#include "process/child_program.h"

#include <csignal>

#include <gtest/gtest.h>
#include <unistd.h>

namespace plumopal::process {
namespace {

using namespace std::chrono_literals;

/// Starts `sleep 30`, with SIGTERM held back for ever when `ignoresTerm`: the mask is inherited, so there is no moment
/// at which the program could still take the signal.
pid_t Sleeper(bool ignoresTerm) {
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigset_t before;
  pthread_sigmask(ignoresTerm ? SIG_BLOCK : SIG_UNBLOCK, &term, &before);
  const pid_t child = fork();
  if (child == 0) {
    execlp("sleep", "sleep", "30", nullptr);
    _exit(127);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return child;
}

TEST(ChildProgramTest, AStopAsksFirstAndKillsOnlyAChildThatDoesNotListen) {
  struct Case {
    bool ignoresTerm;
    int status;
  };
  for (const Case& test : {Case{false, -SIGTERM}, Case{true, -SIGKILL}}) {
    SCOPED_TRACE(test.ignoresTerm);
    const pid_t child = Sleeper(test.ignoresTerm);
    ASSERT_GT(child, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(StopChild(child, Reach::Child, 300ms), test.status);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(kill(child, 0), -1) << "the child is reaped";
  }
}

TEST(ChildProgramTest, ExitStatusIsTheCodeOrTheNegativeSignal) {
  for (const auto& [script, status] : {std::pair{"exit 3", 3}, std::pair{"kill -9 $$", -SIGKILL}}) {
    const pid_t child = fork();
    if (child == 0) {
      execl("/bin/sh", "sh", "-c", script, nullptr);
      _exit(127);
    }
    EXPECT_EQ(WaitForChild(child), status) << script;
  }
}

}  // namespace
}  // namespace plumopal::process
