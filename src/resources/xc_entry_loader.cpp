#include "resources/xc_entry_loader.hpp"

#include <cstdlib>
#include <pugixml.hpp>
#include <string>

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/xc_sound_factory.hpp"
#include "resources/xc_texture_factory.hpp"

namespace VEX {
namespace {

std::string read_failure(int32_t result) {
  switch (result) {
  case XC_FILE_SYSTEM::READ_NOT_FOUND:
    return "not found or cannot be opened";
  case XC_FILE_SYSTEM::READ_SHORT:
    return "short or broken data";
  default:
    return "its folder or archive cannot be opened";
  }
}

} // namespace

XC_ENTRY_LOADER::XC_ENTRY_LOADER(const XC_FILE_SYSTEM &file_system,
                                 XC_TEXTURE_FACTORY *textures,
                                 XC_SOUND_FACTORY *sounds)
    : file_system(file_system), textures(textures), sounds(sounds) {}

XC_ENTRY_LOADER::~XC_ENTRY_LOADER() {
  // Only reached when entries were dropped without unloading; their sounds
  // are gone with the device by then, the bytes are still ours.
  for (auto &[entry, bytes] : sound_bytes)
    std::free(bytes);
}

XC_TEXTURE *XC_ENTRY_LOADER::default_texture() const {
  return textures ? textures->get_default_texture() : nullptr;
}

// Every typed load starts the count afresh: releases made while the entry
// was only listed must not let a later pass unload what is in use.
void XC_ENTRY_LOADER::mark_loaded(XC_RESOURCE &entry, int32_t kind,
                                  void *data) {
  entry.data = data;
  entry.kind = kind;
  entry.loaded = 1;
  entry.count = 0;
}

XC_TEXTURE *XC_ENTRY_LOADER::load_texture(XC_RESOURCE &entry) {
  if (!textures || file_system.read_resource(&entry) != XC_FILE_SYSTEM::READ_OK)
    return nullptr;
  XC_TEXTURE *texture = textures->texture_from_memory(
      entry.data, static_cast<size_t>(entry.size));
  XC_FILE_SYSTEM::free_resource(&entry);
  if (!texture)
    return nullptr;
  mark_loaded(entry, RES_TEXTURE, texture);
  return texture;
}

pugi::xml_document *XC_ENTRY_LOADER::load_xml(XC_RESOURCE &entry) {
  if (file_system.read_resource(&entry) != XC_FILE_SYSTEM::READ_OK)
    return nullptr;
  auto *document = new pugi::xml_document;
  const pugi::xml_parse_result parsed =
      document->load_buffer(entry.data, static_cast<size_t>(entry.size));
  XC_FILE_SYSTEM::free_resource(&entry);
  if (!parsed) {
    delete document;
    return nullptr;
  }
  mark_loaded(entry, RES_XML, document);
  return document;
}

XC_SOUND *XC_ENTRY_LOADER::load_sound(XC_RESOURCE &entry, int32_t buffer_count,
                                      bool streamed) {
  if (!sounds || file_system.read_resource(&entry) != XC_FILE_SYSTEM::READ_OK)
    return nullptr;
  XC_SOUND *sound =
      sounds->create_sound(entry.data, entry.size, buffer_count, streamed);
  if (!sound) {
    XC_FILE_SYSTEM::free_resource(&entry);
    return nullptr;
  }
  // A stream decodes from the file's bytes while it plays, so they stay in
  // memory with it and playing reads no file; a sound decoded whole at its
  // load needs them no more.
  if (sounds->reads_its_bytes(sound))
    sound_bytes[&entry] = static_cast<uint8_t *>(entry.data);
  else
    std::free(entry.data);
  mark_loaded(entry, RES_SOUND, sound);
  return sound;
}

uint8_t *XC_ENTRY_LOADER::load_raw(XC_RESOURCE &entry) {
  std::string why;
  const int32_t read = file_system.read_resource(&entry, &why);
  if (read != XC_FILE_SYSTEM::READ_OK) {
    const std::string where =
        entry.folder.empty() ? entry.name : entry.folder + "/" + entry.name;
    report_error("Cant load res " + where + ": " +
                 (why.empty() ? read_failure(read) : why));
    return nullptr;
  }
  mark_loaded(entry, RES_RAW, entry.data);
  return static_cast<uint8_t *>(entry.data);
}

bool XC_ENTRY_LOADER::unload(XC_RESOURCE &entry) {
  if (entry.count > 0 || !entry.loaded)
    return false;
  switch (entry.kind) {
  case RES_TEXTURE: {
    auto *texture = static_cast<XC_TEXTURE *>(entry.data);
    // An undecodable image holds the default texture, which stays.
    if (textures && texture != textures->get_default_texture())
      textures->release_texture(texture);
    break;
  }
  case RES_SOUND: {
    if (sounds)
      sounds->remove_sound(static_cast<XC_SOUND *>(entry.data));
    const auto bytes = sound_bytes.find(&entry);
    if (bytes != sound_bytes.end()) {
      std::free(bytes->second);
      sound_bytes.erase(bytes);
    }
    break;
  }
  case RES_XML:
    delete static_cast<pugi::xml_document *>(entry.data);
    break;
  case RES_FILE:
    XC_FILE_SYSTEM::close_resource_file(&entry);
    break;
  default:
    XC_FILE_SYSTEM::free_resource(&entry);
    break;
  }
  entry.kind = RES_NONE;
  entry.size = 0;
  entry.count = 0;
  entry.data = nullptr;
  entry.loaded = 0;
  return true;
}

void XC_ENTRY_LOADER::force_unload(XC_RESOURCE &entry) {
  entry.count = 0;
  unload(entry);
}

} // namespace VEX
