#pragma once

namespace plumopal {

class Object;

/// The first scene, which also creates the global objects.
void BuildStartScreen(Object& scene);
void BuildSplash(Object& scene);

// Global objects.

/// The scene loader with its curtain, which is in front of every other canvas.
void BuildSceneLoader(Object& root);
void BuildAgeGate(Object& root);
void BuildVersionCode(Object& root);

}  // namespace plumopal
