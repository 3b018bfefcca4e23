/*
 * Times the game's logic, its drawing and a minimal floor frame side by side, and condenses each
 * series into percentiles. Every round steps the driver, draws the scene and draws the floor, in
 * that order.
 */
#include "drive/bench.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/rendering.h"
#include "drive/driver.h"

namespace plumopal::drive {
namespace {

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Percentiles PercentilesOf(std::vector<double> times) {
  std::ranges::sort(times);
  // Needs at least one time, which Bench ensures. For 100 sorted times these are indexes 50 and 99
  // * 99 / 100 = 98; for a single time both are 0.
  return {times[times.size() / 2], times[(times.size() - 1) * 99 / 100]};
}

}  // namespace

BenchResult Bench(Driver& driver, int frames) {
  BenchResult result;
  const auto drawFrame = [&result] {
    const gl::Statistics drawn = Rendering::DrawFrame();
    // Without this wait only the handing over of the commands would be timed, not the GPU's work.
    Rendering::WaitForGpu();
    result.drawCalls = std::max(result.drawCalls, drawn.drawCalls);
    result.triangles = std::max(result.triangles, drawn.triangles);
  };
  const auto drawFloor = [] {
    Rendering::DrawFloorFrame();
    Rendering::WaitForGpu();
  };
  // The first drawing makes the context, compiles the shaders and uploads the textures.
  drawFrame();
  // Both kinds of frame are drawn once untimed, though the first one does count towards the
  // maxima.
  drawFloor();

  std::vector<double> logic;
  std::vector<double> whole;
  std::vector<double> floor;
  for (int frame = 0; frame < std::max(frames, 1); ++frame) {
    // Kept outside the timers, since it may sleep for a whole frame.
    driver.KeepToRealTime();
    logic.push_back(Milliseconds([&driver] { driver.Step(); }));
    whole.push_back(logic.back() + Milliseconds(drawFrame));
    floor.push_back(Milliseconds(drawFloor));
  }
  result.logic = PercentilesOf(logic);
  result.frame = PercentilesOf(whole);
  result.floor = PercentilesOf(floor);
  return result;
}

}  // namespace plumopal::drive
