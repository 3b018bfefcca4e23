#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace plumopal {

class ProgressBar;
struct SceneLoad;

/// Waits for the needs, and then loads the first room behind a bar.
class SplashScreen final : public Component {
 public:
  struct Setup {
    Ref<ProgressBar> loadProgress;
  };

  explicit SplashScreen(const Setup& setup) : _loadProgress(setup.loadProgress) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLoadSuccess();

  Ref<ProgressBar> _loadProgress;
  std::shared_ptr<const SceneLoad> _loading;
};

}  // namespace plumopal
