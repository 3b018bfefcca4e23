#pragma once

namespace plumopal {

class Object;

/// Plumo on a toy stage, performing when tapped.
void BuildStage(Object& scene);

}  // namespace plumopal
