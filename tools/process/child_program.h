#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace plumopal::process {

/// The words as exec wants them: pointers into `words`, which must outlive them, and a null at the end.
std::vector<char*> ArgumentVector(const std::vector<std::string>& words);

/// What a status from waitpid says: the program's exit status, or the negative of the signal that ended it.
int ExitStatus(int waitStatus);

/// Blocks, through interruptions, until the child has ended, and gives its `ExitStatus`.
int WaitForChild(pid_t child);

/// Whom a stop is sent to: the child alone, or the process group that it leads, with whatever it started.
enum class Reach { Child, Group };

/// Asks the child to end with SIGTERM and, when it has not ended within `grace`, kills it with SIGKILL. Gives its
/// `ExitStatus` once it has ended.
int StopChild(pid_t child, Reach reach, std::chrono::milliseconds grace);

}  // namespace plumopal::process
