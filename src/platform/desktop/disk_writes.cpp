/*
 * Writes files so that a failure leaves the old content in place. A DiskReplacement collects the
 * bytes in a locked file beside the target; Commit moves it over the target, and the destructor
 * deletes it if that never happened. RemoveUnfinishedFiles recognises leftovers by their suffix
 * and by the absence of a lock. Appending works in place instead and cuts a partial write off
 * again.
 */
#include "platform/desktop/disk_writes.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/descriptor.h"
#include "platform/log.h"

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinishedSuffix = ".unfinished";
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kEveryoneMode = 0644;

// Must directly follow the failed call, before anything else changes errno.
void LogWriteFailure(const fs::path& file) {
  const std::string cause = std::generic_category().message(errno);
  Log::Error("Cannot write {}: {}", file.string(), cause);
}

class DiskReplacement final : public FileReplacement {
 public:
  // mkostemps replaces the X's within `_unfinished`, and the suffix length tells it where they
  // stand. Being in the target's folder keeps the later rename on one file system.
  DiskReplacement(fs::path target, FileAccess access)
      : _target(std::move(target)),
        _unfinished(fmt::format("{}.XXXXXX{}", _target.string(), kUnfinishedSuffix)),
        _file(mkostemps(_unfinished.data(), kUnfinishedSuffix.size(), O_CLOEXEC)) {
    if (!Check(_file.IsOpen())) return;
    // The lock tells a second copy of the game that this file is no leftover. File systems without locks or modes
    // can still hold a save, so neither call is checked.
    flock(_file.Number(), LOCK_EX | LOCK_NB);
    // mkostemps creates the file for its owner alone, so wider access has to be granted here.
    fchmod(_file.Number(), access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kEveryoneMode);
  }

  ~DiskReplacement() override {
    // The file is still open, and so still locked, while its name is removed.
    if (_file.IsOpen() && _state != State::Committed) unlink(_unfinished.c_str());
  }

  // One failed write blocks all later writes and the commit, so content with a gap never reaches
  // the target.
  bool Write(std::string_view bytes) override { return _state == State::Writing && Check(_file.WriteAll(bytes)); }

  bool Commit() override {
    if (_state != State::Writing) return false;
    // Syncing comes first: otherwise a power cut could leave the new name on incomplete content.
    if (!Check(fsync(_file.Number()) == 0 && rename(_unfinished.c_str(), _target.c_str()) == 0)) return false;
    _state = State::Committed;
    // The new name survives a power cut only once the folder is on the disk too.
    const Descriptor folder(open(_target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
    return true;
  }

 private:
  enum class State { Writing, Failed, Committed };

  bool Check(bool succeeded) {
    if (!succeeded) {
      LogWriteFailure(_target);
      _state = State::Failed;
    }
    return succeeded;
  }

  fs::path _target;
  // Must stay declared before `_file`, whose initialiser fills in this name.
  std::string _unfinished;
  Descriptor _file;
  State _state = State::Writing;
};

class Refusal final : public FileReplacement {
 public:
  bool Write(std::string_view /*bytes*/) override { return false; }
  bool Commit() override { return false; }
};

}  // namespace

std::unique_ptr<FileReplacement> BeginDiskReplacement(const fs::path& target, FileAccess access) {
  return std::make_unique<DiskReplacement>(target, access);
}

std::unique_ptr<FileReplacement> RefusedReplacement(std::string_view path) {
  Log::Error("Cannot write \"{}\": it is not a file of the data folder", path);
  return std::make_unique<Refusal>();
}

bool AppendToDiskFile(const fs::path& file, std::string_view bytes) {
  const Descriptor output(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kEveryoneMode));
  const off_t oldSize = output.IsOpen() ? lseek(output.Number(), 0, SEEK_END) : -1;
  if (oldSize >= 0 && output.WriteAll(bytes)) return true;
  LogWriteFailure(file);
  // If 30 of 50 bytes reached a file of 100, it is cut back to 100.
  if (oldSize >= 0 && ftruncate(output.Number(), oldSize) != 0) LogWriteFailure(file);
  return false;
}

bool IsUnfinishedFile(const fs::path& file) { return file.native().ends_with(kUnfinishedSuffix); }

void RemoveUnfinishedFiles(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (!IsUnfinishedFile(entry->path())) continue;
    const Descriptor file(open(entry->path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // EWOULDBLOCK alone means that another holder has the lock. Any other failure, as on a file
    // system without locks, counts as a leftover.
    const bool inUse = file.IsOpen() && flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!inUse) unlink(entry->path().c_str());
  }
}

}  // namespace plumopal::platform
