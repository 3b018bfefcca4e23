#pragma once

namespace plumopal {

class GeneticStartDialogScript;
class GreenhouseTutorial;
class Object;

/// The persistent manager with the two dialogs that it shows over any scene.
void BuildGreenhouseManager(Object& manager);
GeneticStartDialogScript& AddGeneticStartDialog(Object& scene);
/// The component goes on `controller` itself.
GreenhouseTutorial& AddGreenhouseTutorial(Object& controller);

}  // namespace plumopal
