// Damaged copies of a sound XML file for the loaders' property tests: values
// at the int limits, NaN, infinities, huge counts of an element, deep
// nesting, removed parts and cut-off text, drawn from a seeded generator so
// that a failing case can be made again from its round number.
//
// CI runs a few hundred rounds per loader; FLUMARA_HOSTILE_ROUNDS raises the
// number for a longer run by hand.
#pragma once

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace hostile {

inline const std::vector<std::string> &numbers() {
  static const std::vector<std::string> values = {"2147483647",
                                                  "-2147483648",
                                                  "2147483648",
                                                  "4294967295",
                                                  "99999999999999999999",
                                                  "-1",
                                                  "0",
                                                  "1",
                                                  "nan",
                                                  "-nan",
                                                  "inf",
                                                  "-inf",
                                                  "1e39",
                                                  "-1e39",
                                                  "3.4e38",
                                                  "1e7",
                                                  "2000000",
                                                  "1e-45",
                                                  "0x10",
                                                  "",
                                                  " 12px",
                                                  "1.5",
                                                  "-0",
                                                  "2147483520 0",
                                                  "0 0 0 0 0 0 0 0 0 1 1 1",
                                                  "nan nan",
                                                  "inf 0 0 0 0 0 0 0 0 1 1 1"};
  return values;
}

inline int rounds(int in_ci) {
  const char *asked = std::getenv("FLUMARA_HOSTILE_ROUNDS");
  const int value = asked ? std::atoi(asked) : 0;
  return value > 0 ? value : in_ci;
}

// What a run did; printed for a run by hand (the slowest round helps find
// hangs, no test depends on it).
struct TALLY {
  int rounds = 0;
  int accepted = 0;
  double slowest_ms = 0;

  template <typename ROUND> void time(ROUND &&round) {
    const auto start = std::chrono::steady_clock::now();
    round();
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - start;
    slowest_ms = std::max(slowest_ms, took.count());
    ++rounds;
  }
  void print(const char *loader) const {
    if (std::getenv("FLUMARA_HOSTILE_ROUNDS"))
      std::printf("hostile %s: %d rounds, %d accepted, %d refused, slowest "
                  "%.0f ms\n",
                  loader, rounds, accepted, rounds - accepted, slowest_ms);
  }
};

class MUTATOR {
public:
  explicit MUTATOR(unsigned seed) : random(seed) {}

  // One to three damages of the text; the result may not parse at all.
  std::string damage(const std::string &text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
      return text;
    const int count = 1 + pick(3);
    for (int i = 0; i < count; ++i)
      damage_once(document);
    std::ostringstream out;
    // Raw: indentation of a deep nest would grow with its square.
    document.save(out, "", pugi::format_raw);
    std::string result = out.str();
    if (pick(10) == 0)
      result.resize(static_cast<size_t>(pick(static_cast<int>(result.size()))));
    return result;
  }

private:
  int pick(int below) {
    return below <= 1
               ? 0
               : std::uniform_int_distribution<int>(0, below - 1)(random);
  }

  void collect(const pugi::xml_node &node, std::vector<pugi::xml_node> &into) {
    // Without recursion: earlier damages may have nested deeply.
    for (pugi::xml_node child = node.first_child(); child;) {
      if (child.type() == pugi::node_element)
        into.push_back(child);
      if (child.first_child()) {
        child = child.first_child();
        continue;
      }
      while (child && child != node && !child.next_sibling())
        child = child.parent();
      if (!child || child == node)
        break;
      child = child.next_sibling();
    }
  }

  void damage_once(pugi::xml_document &document) {
    std::vector<pugi::xml_node> elements;
    collect(document, elements);
    if (elements.empty())
      return;
    pugi::xml_node element =
        elements[static_cast<size_t>(pick(static_cast<int>(elements.size())))];
    // Growth stops at a size a real file could have, or damages multiply.
    const bool may_grow = elements.size() < 8000;
    std::vector<pugi::xml_attribute> attributes;
    for (pugi::xml_attribute a : element.attributes())
      attributes.push_back(a);
    switch (pick(6)) {
    case 0:
    case 1: // a hostile value, usually where a number was
      if (!attributes.empty())
        attributes[static_cast<size_t>(pick(int(attributes.size())))].set_value(
            numbers()[static_cast<size_t>(pick(int(numbers().size())))]
                .c_str());
      else if (pugi::xml_node text = element.first_child();
               text && text.type() == pugi::node_pcdata)
        text.set_value(
            numbers()[static_cast<size_t>(pick(int(numbers().size())))]
                .c_str());
      break;
    case 2: { // a huge count of one element
      std::vector<pugi::xml_node> inside;
      collect(element, inside);
      const int copies =
          std::min(pick(2) == 0 ? 50 : 3000, 20000 / int(inside.size() + 1));
      pugi::xml_node parent = element.parent();
      if (may_grow && parent.type() != pugi::node_document)
        for (int i = 0; i < copies; ++i)
          parent.append_copy(element);
      break;
    }
    case 3: { // deep nesting, with an element name the loader knows
      const int depth = pick(2) == 0 ? 70 : 5000;
      const std::string name =
          pick(2) == 0 ? std::string(element.name()) : std::string("CONTEXT");
      pugi::xml_node inner = element;
      for (int i = 0; may_grow && i < depth; ++i)
        inner = inner.append_child(name.c_str());
      break;
    }
    case 4: // a part missing
      if (!attributes.empty())
        element.remove_attribute(
            attributes[static_cast<size_t>(pick(int(attributes.size())))]);
      else if (element.parent().type() != pugi::node_document)
        element.parent().remove_child(element);
      break;
    default: // an element repeated with its values changed
      if (may_grow && element.parent().type() != pugi::node_document) {
        pugi::xml_node copy = element.parent().append_copy(element);
        for (pugi::xml_attribute a : copy.attributes())
          if (pick(2) == 0)
            a.set_value(
                numbers()[static_cast<size_t>(pick(int(numbers().size())))]
                    .c_str());
      }
      break;
    }
  }

  std::mt19937 random;
};

} // namespace hostile
