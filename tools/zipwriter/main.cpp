// zipwriter: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/tool_help.hpp"
#include "zip_writer.hpp"

namespace {

// Prints the command form and returns 2, the code main gives for a malformed command line.
int usage() {
  std::fprintf(stderr,
               "usage: zipwriter [-C DIR] [-P PASSWORD | --password-file FILE] "
               "[--store] ARCHIVE FILE...\n");
  return 2;
}

bool read_file(const std::string &path, std::vector<uint8_t> &out) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  out.assign(std::istreambuf_iterator<char>(in),
             std::istreambuf_iterator<char>());
  // An empty file reads as empty data. Only a stream left bad after opening counts as a failure.
  return !in.bad();
}

// Entry names stay inside the archive: relative, no "." or ".." parts.
bool is_safe_entry_name(const std::string &name) {
  if (name.empty() || name.front() == '/' || name.back() == '/')
    return false;
  size_t start = 0;
  // Walks the parts between slashes: "a/../b" fails on "..", "a//b" fails on its empty part, and
  // "dir/file.txt" passes.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos)
      end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..")
      return false;
    start = end + 1;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  std::string folder;
  std::string password;
  zipwriter::ZIP_METHOD method = zipwriter::ZIP_METHOD::DEFLATED;
  int i = 1;
  // Options end at the first argument that does not start with '-'. An option that takes a value
  // but comes last falls through to usage.
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string option = argv[i];
    const bool has_value = i + 1 < argc;
    if (option == "-C" && has_value) {
      folder = argv[++i];
    } else if (option == "-P" && has_value) {
      password = argv[++i];
    } else if (option == "--password-file" && has_value) {
      std::vector<uint8_t> bytes;
      if (!read_file(argv[++i], bytes)) {
        std::fprintf(stderr, "zipwriter: cannot read the password file %s\n",
                     argv[i]);
        return 1;
      }
      password.assign(bytes.begin(), bytes.end());
      // Trailing CR and LF characters are stripped, so a password file that ends in a newline
      // gives the password without it.
      while (!password.empty() &&
             (password.back() == '\n' || password.back() == '\r'))
        password.pop_back();
    } else if (option == "--store") {
      method = zipwriter::ZIP_METHOD::STORED;
    } else {
      return usage();
    }
  }
  if (argc - i < 2)
    return usage();
  const std::string archive = argv[i++];

  zipwriter::ZIP_WRITER writer;
  for (; i < argc; ++i) {
    const std::string name = argv[i];
    if (!is_safe_entry_name(name)) {
      std::fprintf(stderr, "zipwriter: %s is not a relative file path\n",
                   name.c_str());
      return 1;
    }
    // The entry keeps the name as given while the file is read from under -C, so "-C build a/b"
    // stores a/b read from build/a/b.
    const std::string path = folder.empty() ? name : folder + "/" + name;
    std::vector<uint8_t> data;
    if (!read_file(path, data)) {
      std::fprintf(stderr, "zipwriter: cannot read %s\n", path.c_str());
      return 1;
    }
    // Every entry uses the same method and password. The first entry that fails stops the run with
    // code 1, before save is reached.
    if (!writer.add(name, data, method, password)) {
      std::fprintf(stderr, "zipwriter: %s\n", writer.error.c_str());
      return 1;
    }
  }
  if (!writer.save(archive)) {
    std::fprintf(stderr, "zipwriter: %s\n", writer.error.c_str());
    return 1;
  }
  return 0;
}
