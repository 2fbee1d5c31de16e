// Reading 50 level-sized XML documents through the resource manager: from a
// protected archive (each read opens the archive, finds the entry, decrypts,
// inflates and checks its CRC) and, in the same run, the same files from a
// plain folder. Each pass gets every document (read and parsed), releases it
// and lets a garbage-collection pass unload it, so the next pass reads again.
// The "per_entry" counter is the time for one entry.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"
#include "zip_writer.hpp"

namespace VEX {
namespace {

constexpr int ENTRIES = 50;
const char *const PASSWORD = "benchmark password";

// About 4 KiB of cells, the size of a mid-game level.
std::string level_text(int number) {
  std::string text = "<level fieldWidth=\"15\" fieldHeight=\"30\" number=\"" +
                     std::to_string(number) + "\">\n";
  for (int cell = 0; cell < 80; ++cell)
    text += "  <cell x=\"" + std::to_string(cell % 15) + "\" y=\"" +
            std::to_string(cell / 15) + "\" type=\"" +
            std::to_string((cell * 7 + number) % 12) + "\"/>\n";
  return text + "</level>\n";
}

struct DATA_FOLDER {
  DATA_FOLDER() {
    zipwriter::ZIP_WRITER archive;
    for (int i = 1; i <= ENTRIES; ++i) {
      const std::string name = "level_" + std::to_string(i) + ".xml";
      const std::string text = level_text(i);
      archive.add("Levels/" + name, file_fixtures::bytes_of(text),
                  zipwriter::ZIP_METHOD::DEFLATED, PASSWORD);
      file_fixtures::write_file(temp.file("Resources/plain/" + name), text);
      archive_names.push_back("xml/Levels Levels/" + name);
      folder_names.push_back("plain " + name);
    }
    file_fixtures::write_file(temp.file("Resources/xml/Levels"),
                              archive.finish());
    fs = std::make_unique<XC_FILE_SYSTEM>(temp.path());
    manager = std::make_unique<XC_RESOURCE_MANAGER>(*fs, nullptr, nullptr);
    manager->add_repository("xml/Levels", PASSWORD);
    manager->add_repository("plain");
  }

  tool_tests::scratch_folder temp;
  std::unique_ptr<XC_FILE_SYSTEM> fs;
  std::unique_ptr<XC_RESOURCE_MANAGER> manager;
  std::vector<std::string> archive_names;
  std::vector<std::string> folder_names;
};

DATA_FOLDER &data_folder() {
  static DATA_FOLDER folder;
  return folder;
}

void read_every_entry(benchmark::State &state,
                      const std::vector<std::string> &names) {
  XC_RESOURCE_MANAGER &manager = *data_folder().manager;
  for (auto _ : state) {
    for (const std::string &name : names) {
      pugi::xml_document *document = manager.get_xml(name);
      if (!document) {
        state.SkipWithError(("cannot read " + name).c_str());
        return;
      }
      benchmark::DoNotOptimize(document);
      manager.release_xml(document);
    }
    if (manager.collect_garbage() != ENTRIES) {
      state.SkipWithError("a pass left entries loaded");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * ENTRIES);
  state.counters["per_entry"] = benchmark::Counter(
      ENTRIES, benchmark::Counter::kIsIterationInvariantRate |
                   benchmark::Counter::kInvert);
}

void BM_ProtectedArchive(benchmark::State &state) {
  read_every_entry(state, data_folder().archive_names);
}

void BM_PlainFolder(benchmark::State &state) {
  read_every_entry(state, data_folder().folder_names);
}

BENCHMARK(BM_ProtectedArchive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFolder)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEX
