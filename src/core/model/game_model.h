#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reactive/observable_map.h"
#include "engine/scene/singleton.h"
#include "engine/time/task.h"
#include "core/model/model_document.h"

namespace plumopal {

class Sprite;

/// The persistent owner of the game's configuration, which it loads when it starts.
class GameModel final : public Singleton<GameModel> {
 public:
  using PreviewMap = ObservableMap<std::string, std::shared_ptr<const Sprite>>;

  /// Runs the callback as soon as the configuration is loaded, unless `waiter` has ended by then.
  static void Check(Lifetime& waiter, std::function<void()> callback);
  static bool IsLoaded();
  static const Event<>& OnLoadSuccess();
  /// The share of the back-end's document that has arrived, 0 to 1.
  static const Event<float>& OnLoadProgress();

  /// Every value and record: `GameModel::Data().FoodItems`. Empty until it is loaded; from then on its records stay
  /// where they are for the rest of the run.
  static const ModelDocument& Data();

  // Null, or false, for an unknown id.
  static const MSeedItem* GetSeedItem(std::string_view id) { return Data().Seeds.Find(id); }
  static const MPlantItem* GetPlantItem(std::string_view id) { return Data().Plants.Find(id); }
  static bool HasSeedId(std::string_view id) { return GetSeedItem(id) != nullptr; }
  static bool HasPlantId(std::string_view id) { return GetPlantItem(id) != nullptr; }

  /// The cartoons' pictures by cartoon id. They arrive one by one after loading; a damaged one is null.
  static const PreviewMap& Previews();

  /// Whether cached previews are to be checked against the server again.
  static bool IsFresh();
  void SetModelAsNew(bool isFresh);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  /// False, and nothing has changed, when the text is unusable.
  bool Load(const std::string& text);
  Routine LoadPreviews();
};

}  // namespace plumopal
