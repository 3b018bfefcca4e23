#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace plumopal {

/// The base of every full-screen or modal window. It is shown while its actor is active.
/// A subclass that overrides `OnCreate` or `OnDestroy` calls this class's too.
class Window : public Component {
 public:
  struct Setup {
    /// The visible window; the child named "Canvas" when null.
    Ref<Object> actor;
    bool hideOnAwake = false;
  };

  Window() = default;
  explicit Window(const Setup& setup) : _actor(setup.actor), _hideOnAwake(setup.hideOnAwake) {}

  /// The windows shown and neither closed nor destroyed since.
  static int OpenCount();

  virtual void Show();
  virtual void Close();
  bool IsVisible() const { return Actor().IsActive(); }
  Object& Actor() const;

  /// Raised after the window is shown.
  Event<> OnShow;
  /// Raised before the window is hidden.
  Event<> OnHide;

 protected:
  virtual void DoShow() {}
  virtual void DoClose() {}

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetCounted(bool isCounted);

  Ref<Object> _actor;
  bool _hideOnAwake = false;
  bool _isCounted = false;
};

}  // namespace plumopal
