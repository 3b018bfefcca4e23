#pragma once

#include <string>

namespace plumopal::drive {

class Driver;

/// Carries out one line of docs/driver.md's commands and answers with one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace plumopal::drive
