// Small helpers of the file tests: binary files in nested folders, and
// putting the process's current folder back after a file system under test
// has changed it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace file_fixtures {

class CURRENT_FOLDER_KEEPER {
public:
  CURRENT_FOLDER_KEEPER() : folder(std::filesystem::current_path()) {}
  ~CURRENT_FOLDER_KEEPER() {
    std::error_code ignored;
    std::filesystem::current_path(folder, ignored);
  }

private:
  std::filesystem::path folder;
};

inline std::vector<uint8_t> bytes_of(const std::string &text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// Creates the folders on the way.
inline void write_file(const std::string &path,
                       const std::vector<uint8_t> &data) {
  std::filesystem::create_directories(
      std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(data.data()),
            static_cast<std::streamsize>(data.size()));
}

inline void write_file(const std::string &path, const std::string &text) {
  write_file(path, bytes_of(text));
}

inline std::vector<uint8_t> read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                              std::istreambuf_iterator<char>());
}

} // namespace file_fixtures
