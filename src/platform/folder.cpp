#include "platform/folder.h"

#include "platform/log.h"

namespace plumopal::platform {

bool DataFolder::Replace(std::string_view path, std::string_view bytes, FileAccess access) {
  const std::unique_ptr<FileReplacement> file = BeginReplace(path, access);
  if (!file->Write(bytes)) return false;
  // After a crash, this line tells which save the file holds: this one, or the one before it when the commit did not
  // get through.
  Log::Info("Saving {}: {} bytes, checksum {:016x}", path, bytes.size(), Checksum(bytes));
  if (file->Commit()) return true;
  Log::Warning("{} keeps its previous save", path);
  return false;
}

std::uint64_t Checksum(std::string_view bytes) {
  constexpr std::uint64_t kOffset = 0xcbf29ce484222325;
  constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash = kOffset;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
  return hash;
}

}  // namespace plumopal::platform
