/*
 * Stands in for the data folder with a map from path to bytes, which a fuzz target can fill and
 * inspect directly. A replacement gathers its bytes in an object of its own and reaches the map
 * only on commit. A file set aside moves to a name ending in .damaged, where a target can look for
 * it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/folder.h"

namespace plumopal::fuzz {

/// A data folder in memory, so that a reader of the data folder can take thousands of files a second.
class MemoryFolder final : public platform::DataFolder {
 public:
  // The transparent comparison lets find and contains take a string_view without building a
  // string.
  std::map<std::string, std::string, std::less<>> files;

  bool Exists(std::string_view path) const override { return files.contains(path); }

  std::optional<std::string> Read(std::string_view path) const override {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  }

  // The argument is ignored: all paths are listed, in sorted order.
  std::vector<std::string> List(std::string_view) const override {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const auto& [path, bytes] : files) paths.push_back(path);
    return paths;
  }

  std::optional<std::string> Locate(std::string_view) const override { return std::nullopt; }

  // The replacement keeps a reference to this folder and must not outlive it. Dropped without a
  // commit, it leaves the old file as it was.
  std::unique_ptr<platform::FileReplacement> BeginReplace(std::string_view path, platform::FileAccess) override {
    return std::make_unique<Replacement>(*this, std::string(path));
  }

  bool Append(std::string_view path, std::string_view bytes) override {
    files[std::string(path)] += bytes;
    return true;
  }

  // Removing a file that is not there counts as success too.
  bool Remove(std::string_view path) override {
    if (const auto found = files.find(path); found != files.end()) files.erase(found);
    return true;
  }

  bool SetAside(std::string_view path) override {
    const auto found = files.find(path);
    if (found == files.end()) return false;
    // An earlier damaged copy is overwritten. Inserting into a map leaves `found` valid, and its
    // bytes are moved before the old entry goes.
    files.insert_or_assign(std::string(path) + ".damaged", std::move(found->second));
    files.erase(std::string(path));
    return true;
  }

  std::uint64_t SizeOf(std::string_view path) const override {
    const auto found = files.find(path);
    return found == files.end() ? 0 : found->second.size();
  }

  std::uint64_t FreeSpace() const override { return std::uint64_t{1} << 30; }

 private:
  class Replacement final : public platform::FileReplacement {
   public:
    Replacement(MemoryFolder& folder, std::string path) : _folder(folder), _path(std::move(path)) {}
    bool Write(std::string_view bytes) override {
      _bytes += bytes;
      return true;
    }
    bool Commit() override {
      // Moves the gathered bytes out, so a replacement serves for one commit.
      _folder.files.insert_or_assign(_path, std::move(_bytes));
      return true;
    }

   private:
    MemoryFolder& _folder;
    std::string _path;
    std::string _bytes;
  };
};

}  // namespace plumopal::fuzz
