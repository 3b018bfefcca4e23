#pragma once

namespace plumopal::drive {

class Driver;

/// In milliseconds.
struct Percentiles {
  double p50 = 0;
  double p99 = 0;
};

struct BenchResult {
  Percentiles logic;
  Percentiles frame;  ///< Logic, drawing and waiting for the GPU.
  Percentiles floor;  ///< Clearing the screen and covering it with one textured quad.
  int drawCalls = 0;  ///< The most of any frame, as are the triangles.
  int triangles = 0;
};

/// Runs and draws at least one frame. Each is followed by a floor frame, so that both see the machine equally busy.
BenchResult Bench(Driver& driver, int frames);

}  // namespace plumopal::drive
