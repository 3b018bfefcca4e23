#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class AudioClip;
class AudioSource;
class Camera;
class Image;
class Material;

/// A picture over the whole screen that the player rubs off, and that fades away by itself after a while.
class Eraser final : public Component {
 public:
  struct Setup {
    /// Holds the image, the brush and its camera.
    Ref<Object> paintCanvasObj;
    Ref<Image> image;
    /// What is rubbed off with each stamp.
    Ref<Object> brush;
    /// Sees the brush on a plane 10 units high.
    Ref<Camera> brushCamera;
    Ref<AudioSource> audioSource;
    std::vector<std::shared_ptr<const AudioClip>> scratchSounds;
    std::vector<std::string> paintTextures;  ///< Resource paths.
  };

  explicit Eraser(Setup setup);

  void Show();
  void Hide();

  Event<> OnShow;
  Event<> OnHide;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  /// Starts a new, unrubbed mask in the shape that the screen has now.
  void ClearRT();
  void MoveBrush();

  Ref<Object> _paintCanvasObj;
  Ref<Image> _image;
  Ref<Object> _brush;
  Ref<Camera> _brushCamera;
  Ref<AudioSource> _audioSource;
  std::vector<std::shared_ptr<const AudioClip>> _scratchSounds;
  std::vector<std::string> _paintTextures;
  std::shared_ptr<Material> _material;

  float _alpha = 0;
  bool _isHided = true;
  Subscription _putAway;
};

}  // namespace plumopal
