#pragma once

namespace plumopal {

/// Which of a hybrid's two parent seeds a hint reveals.
enum class HybridHelpNum { FIRST, SECOND };

}  // namespace plumopal
