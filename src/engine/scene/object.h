#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace plumopal {

/// A recipe that fills an empty object with children and components. Scenes are templates too.
using Template = std::function<void(Object&)>;

/// A named place in the scene tree that owns its children and its components.
class Object final : public Transform, public Referable, public Lifetime {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  LayerMask Layer() const { return _layer; }
  /// Puts this object and all below it on the layer. Children added later start on it too.
  void SetLayer(LayerMask layer);

  /// Its own switch, whatever its parents' are.
  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);

  /// Null for the root of a scene and for the root of the persistent objects.
  Object* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }

  /// Adds a child after the others. None of the components that `build` adds is created before it returns.
  Object& AddChild(std::string name, const Template& build = {});

  enum class Keep { Local, World };
  /// Becomes the parent's last child.
  void SetParent(Object& parent, Keep keep = Keep::World);
  /// Moves among its siblings; an index past the end means last.
  void SetSiblingIndex(int index);
  /// Leaves the scene for the persistent objects, which survive scene loads.
  void MakePersistent();
  /// Removes this object and all below it at the end of the frame.
  void Destroy();

  /// This object when it has the name, else a child that has, else the first match inside each child in turn.
  Object* TryFind(std::string_view name);
  /// As `TryFind`, for what ought to be there: a miss is reported and answered with a new empty child.
  Object& Find(std::string_view name);
  /// Every match, in hierarchy order.
  std::vector<Object*> FindAll(std::string_view name);
  /// This object and all below it, active or not, each before its children.
  std::vector<Object*> Subtree();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T& Add(typename T::Setup setup) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::move(setup))));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component of that type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The first on this object or below it, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : _children) {
      if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
  }

  /// The nearest on this object or above it.
  template <class T>
  T* GetInParents() const {
    if (T* match = Get<T>()) return match;
    return _parent ? _parent->GetInParents<T>() : nullptr;
  }

 private:
  friend class World;

  explicit Object(std::string name) : _name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  void Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> LeaveParent();
  void Build(const Template& build);
  void RefreshComponents();
  std::vector<Component*> SubtreeComponents();

  std::string _name;
  std::string _tag;
  LayerMask _layer = LayerMask::Default();
  bool _isActive = true;
  bool _isBeingBuilt = false;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Object>> _children;
};

/// Destroys those of the objects that are still there, and empties the list.
void DestroyAll(std::vector<Ref<Object>>& objects);

}  // namespace plumopal
