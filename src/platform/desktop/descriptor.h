#pragma once

#include <string_view>
#include <utility>

namespace plumopal::platform {

/// An open file or socket, closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : _number(number) {}
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

  /// Writes or sends every byte, through interruptions. A socket raises no SIGPIPE when its other end has gone.
  bool WriteAll(std::string_view bytes) const;

 private:
  int _number = -1;
};

}  // namespace plumopal::platform
