#pragma once

#include "platform/desktop/disk_folder.h"

namespace plumopal::platform {

/// A real folder that can claim to be nearly full.
class HeadlessDataFolder final : public DiskFolder {
 public:
  using DiskFolder::DiskFolder;

  std::uint64_t FreeSpace() const override { return _freeSpace ? *_freeSpace : DiskFolder::FreeSpace(); }
  void SetFreeSpace(std::uint64_t bytes) { _freeSpace = bytes; }

 private:
  std::optional<std::uint64_t> _freeSpace;
};

}  // namespace plumopal::platform
