// The game's configuration store: the tuning constants of "config.xml",
// read at each use and never cached.
//
// The file's root is "config"; each constant is a child element named after
// its key with its value in the attribute "text". Numbers read the same in
// every locale. A missing document, key or attribute reads as 0, 0.0, the
// empty text or false; a value that begins with digits followed by other
// characters reads as the number those digits form. The document belongs to
// the resource manager; the store holds one reference to it for the whole
// run. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

namespace VEX {

class XC_RESOURCE_MANAGER;

class GAME_CONFIG {
public:
  // Where the game keeps its configuration: the entry "Config/config.xml" of
  // the protected archive mounted as "xml/Config".
  static constexpr const char *RESOURCE_NAME = "xml/Config Config/config.xml";

  // Takes the document from the manager (the engine's, by default); when it
  // cannot be had the store stays empty. Nothing is reported.
  void load(XC_RESOURCE_MANAGER *manager);
  void load();
  // Reads a document the caller keeps for as long as the store is used
  // (tools that read the configuration's source); null empties the store.
  void load_document(pugi::xml_document *source) { document = source; }
  bool is_loaded() const { return document != nullptr; }
  // Gives the document back to the manager it came from: the store is empty.
  void release();

  float get_float(const std::string &key) const;
  int32_t get_int(const std::string &key) const;
  std::string get_string(const std::string &key) const;
  bool get_bool(const std::string &key) const;

  // The same with a wide key, converted to UTF-8 first.
  int32_t get_int_w(const std::wstring &key) const;
  float get_float_w(const std::wstring &key) const;
  bool get_bool_w(const std::wstring &key) const;
  std::wstring get_wstring_w(const std::wstring &key) const;

private:
  // The value text of the key; null when there is none.
  const char *value_of(const std::string &key) const;

  pugi::xml_document *document = nullptr;
  XC_RESOURCE_MANAGER *owner = nullptr;
};

extern GAME_CONFIG gameCONFIG;

GAME_CONFIG *fGetConfig();

} // namespace VEX
