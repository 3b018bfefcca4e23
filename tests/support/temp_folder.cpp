/*
 * Gives a test a folder of its own on disk, with whole-file writing and reading by relative name.
 * The constructor creates it and the destructor deletes it with its contents.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plumopal::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "plumopal-XXXXXX";
  // mkdtemp replaces the six X's in place, so `name` holds the real path only after this call.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

void TempFolder::Write(const fs::path& name, std::string_view bytes) const {
  fs::create_directories((_path / name).parent_path());
  std::ofstream(_path / name, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const fs::path& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(_path / name, std::ios::binary).rdbuf();
  return bytes.str();
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(_path)) names.push_back(entry.path().filename());
  // Directory iteration has no fixed order.
  std::ranges::sort(names);
  return names;
}

}  // namespace plumopal::test
