/*
 * Implements the configuration store. load takes the document from a resource manager and keeps
 * that manager as owner; release hands the document back. Every getter looks its key up afresh
 * through value_of and converts the text. The wide-key variants go through UTF-8.
 */
#include "resources/game_config.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

GAME_CONFIG gameCONFIG;

GAME_CONFIG *fGetConfig() {
  return &gameCONFIG;
}

void GAME_CONFIG::load(XC_RESOURCE_MANAGER *manager) {
  if (!manager)
    return;
  document = manager->get_xml(RESOURCE_NAME);
  // The owner is kept only when a document came back, so a failed load leaves the store wholly
  // empty.
  owner = document ? manager : nullptr;
}

void GAME_CONFIG::release() {
  if (document && owner)
    owner->release_xml(document);
  // Both pointers are cleared either way, so a second release does nothing.
  document = nullptr;
  owner = nullptr;
}

void GAME_CONFIG::load() {
  load(xcRESOURCE_MANAGER);
}

const char *GAME_CONFIG::value_of(const std::string &key) const {
  if (!document)
    return nullptr;
  // pugixml returns empty nodes for missing children, so a missing root, key element or text
  // attribute all end as null here.
  const pugi::xml_attribute text =
      document->child("config").child(key.c_str()).attribute("text");
  return text ? text.value() : nullptr;
}

float GAME_CONFIG::get_float(const std::string &key) const {
  const char *value = value_of(key);
  return value ? text_to_float(value) : 0.0f;
}

int32_t GAME_CONFIG::get_int(const std::string &key) const {
  const char *value = value_of(key);
  return value ? text_to_int(value) : 0;
}

std::string GAME_CONFIG::get_string(const std::string &key) const {
  const char *value = value_of(key);
  return value ? value : std::string();
}

bool GAME_CONFIG::get_bool(const std::string &key) const {
  const char *value = value_of(key);
  if (!value)
    return false;
  // Only the first character decides: "yes" and "True" give true; "no", "0" and an empty value
  // give false.
  switch (value[0]) {
  case '1':
  case 't':
  case 'T':
  case 'y':
  case 'Y':
    return true;
  default:
    return false;
  }
}

int32_t GAME_CONFIG::get_int_w(const std::wstring &key) const {
  return get_int(pugi::as_utf8(key));
}

float GAME_CONFIG::get_float_w(const std::wstring &key) const {
  return get_float(pugi::as_utf8(key));
}

bool GAME_CONFIG::get_bool_w(const std::wstring &key) const {
  return get_bool(pugi::as_utf8(key));
}

std::wstring GAME_CONFIG::get_wstring_w(const std::wstring &key) const {
  return pugi::as_wide(get_string(pugi::as_utf8(key)));
}

} // namespace VEX
