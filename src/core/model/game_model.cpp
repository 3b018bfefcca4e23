/*
 * Holds the loaded configuration and hands it out through static accessors. The component starts
 * the loader, which offers texts to Load until one is accepted; Load then publishes the document
 * and opens the gate for those waiting in Check. Previews follow separately, so an open gate does
 * not mean that the pictures are there.
 */
#include "core/model/game_model.h"

#include "platform/log.h"
#include "engine/reactive/ready_gate.h"
#include "engine/time/routine.h"
#include "core/json/json.h"
#include "core/model/game_model_loader.h"
#include "core/model/load_util.h"
#include "core/ui/localization.h"

namespace plumopal {
namespace {

// Outside the component, because others wait at the gate before it exists and read records while it is destroyed.
struct State {
  ModelDocument document;
  ReadyGate gate;
  Event<float> progress;
  GameModel::PreviewMap previews;
  bool isFresh = false;
};

RunLocal<State> state;

}  // namespace

void GameModel::Check(Lifetime& waiter, std::function<void()> callback) {
  state->gate.Check(waiter, std::move(callback));
}

bool GameModel::IsLoaded() { return state->gate.IsOpen(); }

const Event<>& GameModel::OnLoadSuccess() { return state->gate.Opened(); }

const Event<float>& GameModel::OnLoadProgress() { return state->progress; }

const ModelDocument& GameModel::Data() { return state->document; }

const GameModel::PreviewMap& GameModel::Previews() { return state->previews; }

bool GameModel::IsFresh() { return state->isFresh; }

void GameModel::SetModelAsNew(bool isFresh) { state->isFresh = isFresh; }

void GameModel::OnCreate() {
  if (BecomeInstance()) Owner().MakePersistent();
}

void GameModel::OnStart() {
  // Only the component that became the instance loads, so a second one cannot replace the document
  // under its readers.
  if (!IsInstance()) return;
  // The result of Load tells the loader whether to go on to its next source.
  StartRoutine(*this, GameModelLoader::LoadModel([this](const std::string& text) { return Load(text); },
                                                 [](float share) { state->progress.Raise(share); }));
}

bool GameModel::Load(const std::string& text) {
  try {
    // Parse finishes before the assignment, so a text that throws leaves the current document
    // untouched.
    state->document = ModelDocument::Parse(text);
  } catch (const JsonError& damage) {
    Log::Error("Model.json is unusable: {}", damage.what());
    return false;
  }
  for (const auto& [key, value] : Data().LocalizedTexts) Localization::Set(key, value);
  // Needs the texts set just above, since Tr looks the name up by the need's id.
  for (auto& [type, need] : state->document.Needs) need.Name = LocalizationUtil::Tr(need.Id);
  StartRoutine(*this, LoadPreviews());
  // Comes after the texts and names, so that whoever waits at the gate finds them ready.
  state->gate.Open();
  return true;
}

Routine GameModel::LoadPreviews() {
  for (const MCartoon& cartoon : Data().Cartoons) {
    // One picture a frame, so that decoding them does not hold up the splash.
    co_await NextFrame();
    const auto preview = co_await LoadUtil::LoadCachedSprite(cartoon.UrlPreview, cartoon.Id + ".jpg");
    // Having no result at all ends the loop, and the cartoons after this one get no entry. A
    // damaged picture is a null pointer instead, which is stored before the loop goes on.
    if (!preview) co_return;
    state->previews.Set(cartoon.Id, *preview);
  }
}

}  // namespace plumopal
