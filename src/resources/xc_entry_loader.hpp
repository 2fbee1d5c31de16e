// Turns a listed resource entry into its typed form (texture, XML document,
// sound, raw bytes) and back.
//
// Every load starts from the file system's read of the entry's bytes and, on
// success, leaves the entry loaded with that kind and a reference count of 0:
// the caller's get makes it 1. A failed load leaves the entry listed, with
// its count untouched, to be tried again on the next request. Unloading
// frees the typed form by kind; it refuses while references are held.
//
// A sound that decodes from the entry's bytes for as long as it lives (a
// stream) has the loader keep those bytes beside the entry and free them
// after the sound; one decoded whole at its load has them freed at once.
// Sounds never read their file again. The file system and both factories
// must outlive the loader. Main thread only.
#pragma once

#include <cstdint>
#include <map>

namespace pugi {
class xml_document;
}

namespace VEX {

struct XC_RESOURCE;
class XC_FILE_SYSTEM;
class XC_TEXTURE;
class XC_SOUND;
class XC_TEXTURE_FACTORY;
class XC_SOUND_FACTORY;

class XC_ENTRY_LOADER {
public:
  // Either factory may be null: its kind then never loads.
  XC_ENTRY_LOADER(const XC_FILE_SYSTEM &file_system,
                  XC_TEXTURE_FACTORY *textures, XC_SOUND_FACTORY *sounds);
  ~XC_ENTRY_LOADER();
  XC_ENTRY_LOADER(const XC_ENTRY_LOADER &) = delete;
  XC_ENTRY_LOADER &operator=(const XC_ENTRY_LOADER &) = delete;

  // Null when the bytes cannot be read; an undecodable image gives the
  // default texture, stored as the entry's texture.
  XC_TEXTURE *load_texture(XC_RESOURCE &entry);
  // Null when the bytes cannot be read or do not parse.
  pugi::xml_document *load_xml(XC_RESOURCE &entry);
  // Null when the bytes cannot be read or decoded.
  XC_SOUND *load_sound(XC_RESOURCE &entry, int32_t buffer_count, bool streamed);
  // Null when the bytes cannot be read; reports "Cant load res " with the
  // container, the entry's name and why.
  uint8_t *load_raw(XC_RESOURCE &entry);

  // Frees the typed form and empties the entry (listed, count 0); false,
  // doing nothing, while the entry holds references or is not loaded.
  bool unload(XC_RESOURCE &entry);
  // Unloads whatever references remain; for the manager's end.
  void force_unload(XC_RESOURCE &entry);

  // The factory's default texture; null without a texture factory.
  XC_TEXTURE *default_texture() const;
  bool loads_sounds() const { return sounds != nullptr; }

private:
  void mark_loaded(XC_RESOURCE &entry, int32_t kind, void *data);

  const XC_FILE_SYSTEM &file_system;
  XC_TEXTURE_FACTORY *textures;
  XC_SOUND_FACTORY *sounds;
  // The bytes each loaded sound still decodes from, by its entry.
  std::map<const XC_RESOURCE *, uint8_t *> sound_bytes;
};

} // namespace VEX
