/*
 * Gives a test its own uniquely named directory to write, list and read files in, tied to the
 * lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// A fresh folder under the test's data folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("VESKO_DATA_DIR");
    std::filesystem::path root = base != nullptr ? base : std::filesystem::temp_directory_path();
    std::string pattern = (root / "tmp-XXXXXX").string();
    std::filesystem::create_directories(root);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp overwrites the X's in place, hence the writable, null-terminated copy; the root must
    // exist by now.
    path_ = ::mkdtemp(name.data());
  }
  ~TempFolder() {
    std::error_code error;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
  }
  // A copy's destructor would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path with a trailing "/".
  std::string path() const { return path_.string() + "/"; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

  void write(const std::string& name, const std::string& content) const {
    const auto target = path_ / name;
    // An ofstream creates no folders, so "a/b.txt" needs "a" made first.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << content;
  }

  // Direct children only, in unspecified order: "a/b.txt" is listed as "a".
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
