#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/reactive/event.h"

/// Where the run's sound goes. Until an output is opened it goes nowhere, and nothing is decoded.
/// A run opens one output at most, before its first frame.
namespace plumopal::Audio {

inline constexpr int kMemoryRate = 44100;

/// Plays on the system's sound device. Without one it logs a line and the game runs on, silent.
void OpenDevice();
/// Mixes into memory, as far as `Render` asks.
void OpenMemory();
/// The next seconds of the mix: left and right samples in turn, at `kMemoryRate`. Only after `OpenMemory`.
std::vector<float> Render(float seconds);

/// Raised for each clip that a source starts, heard or not.
Event<AudioClip>& ClipStarted();

/// The main loop's side: holds every sound where it is and lets the device rest.
void SetPaused(bool isPaused);

}  // namespace plumopal::Audio
