// The players of a game with one current player, kept in players.xml in the
// per-user folder.
//
// T is the game's profile type, derived from gPlayer. The list owns its
// players; names are unique and compared exactly (case counts). New
// profiles for a load come from a maker, by default T's default constructor;
// a list over an abstract profile type is given the game's maker. Loading
// appends to what is there and the first of two equal names wins. Saving
// writes the whole file or nothing and answers whether it did. Main thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/g_player.hpp"
#include "framework/players_file.hpp"

namespace VEX_GF {

template <typename T> class gPlayersList {
  static_assert(std::is_base_of<gPlayer, T>::value,
                "a player list holds profiles derived from gPlayer");

public:
  // A fresh profile with default values and the given name.
  using MAKER = std::function<std::unique_ptr<T>(const std::wstring &name)>;

  gPlayersList() = default;
  explicit gPlayersList(MAKER maker) : maker(std::move(maker)) {}
  ~gPlayersList() { clear(); }
  gPlayersList(const gPlayersList &) = delete;
  gPlayersList &operator=(const gPlayersList &) = delete;

  void set_maker(MAKER new_maker) { maker = std::move(new_maker); }
  // Null when no maker was set and T cannot be made by default.
  std::unique_ptr<T> make(const std::wstring &name) const {
    if (maker)
      return maker(name);
    if constexpr (std::is_abstract<T>::value ||
                  !std::is_constructible<T, const std::wstring &>::value)
      return nullptr;
    else
      return std::make_unique<T>(name);
  }

  // False, the caller keeping the profile, when its name is taken.
  bool add(T *profile) {
    if (!profile || find(profile->get_name()))
      return false;
    players.push_back(profile);
    return true;
  }

  // Deletes the first player of that name; the current player is cleared
  // when it was this one.
  bool remove(const std::wstring &name) {
    for (auto it = players.begin(); it != players.end(); ++it) {
      if ((*it)->get_name() != name)
        continue;
      if (current == *it)
        current = nullptr;
      delete *it;
      players.erase(it);
      return true;
    }
    return false;
  }

  T *find(const std::wstring &name) const {
    for (T *player : players)
      if (player->get_name() == name)
        return player;
    return nullptr;
  }

  std::vector<std::wstring> names() const {
    std::vector<std::wstring> result;
    for (const T *player : players)
      result.push_back(player->get_name());
    return result;
  }

  const std::vector<T *> &all() const { return players; }

  // Deletes every player; no current player.
  void clear() {
    current = nullptr;
    for (T *player : players)
      delete player;
    players.clear();
  }

  // False when there is no file, or it did not parse (it is then moved
  // aside and the player told): the list is unchanged.
  bool load(const std::string &folder) {
    pugi::xml_document document;
    if (read_players_file(folder + PLAYERS_FILE_NAME, document) !=
        PLAYERS_FILE_READ::READ)
      return false;
    const pugi::xml_node root = document.document_element();
    const std::wstring current_name =
        pugi::as_wide(root.attribute("current").as_string());
    for (pugi::xml_node element = root.first_child(); element;
         element = element.next_sibling()) {
      if (element.type() != pugi::node_element)
        continue;
      std::unique_ptr<T> profile = make(std::wstring());
      if (!profile)
        continue;
      profile->load(element);
      if (add(profile.get()))
        profile.release();
    }
    if (T *named = current_name.empty() ? nullptr : find(current_name))
      current = named;
    return true;
  }

  // The document as save writes it.
  void serialise(pugi::xml_document &document) const {
    pugi::xml_node root = document.append_child("Players");
    root.append_attribute("current") =
        current ? current->get_name_utf8().c_str() : "";
    for (const T *player : players) {
      pugi::xml_node element = root.append_child("player");
      save_element(*player, element);
    }
  }

  // Writes folder + "players.xml" whole; false (told to the player, the old
  // file untouched) when the folder or the file cannot be written.
  bool save(const std::string &folder) const {
    pugi::xml_document document;
    serialise(document);
    return write_players_file(folder, document);
  }

  // Always a member of the list, or null.
  T *current = nullptr;

private:
  // A game's profile that writes more than the framework's five attributes
  // offers save_profile for the whole element; save stays the framework's.
  template <typename P>
  static auto save_element(const P &player, pugi::xml_node &element, int)
      -> decltype(player.save_profile(element)) {
    player.save_profile(element);
  }
  template <typename P>
  static void save_element(const P &player, pugi::xml_node &element, long) {
    player.save(element);
  }
  static void save_element(const T &player, pugi::xml_node &element) {
    save_element(player, element, 0);
  }

  std::vector<T *> players;
  MAKER maker;
};

} // namespace VEX_GF
