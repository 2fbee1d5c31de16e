// fontbake: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <exception>
#include <string>

#include "common/tool_help.hpp"
#include "common/whole_file.hpp"
#include "fontbake/character_set.hpp"
#include "fontbake/font_baker.hpp"

namespace {

// Printed after any usage error; --size and --out are the only required options.
const char usage_text[] =
    "usage: fontbake --size PX --out BASE [--font FILE.ttf]\n"
    "                [--color RRGGBB[AA]] [--outline PX]\n"
    "                [--outline-color RRGGBB[AA]] [--shadow DX,DY]\n"
    "                [--shadow-color RRGGBB[AA]] [--chars ascii|latin]\n"
    "                [--extra TEXT] [--extra-file FILE]\n";

// Usage errors exit with 2 and runtime failures in main with 1; an empty reason prints the usage
// text alone.
int usage(const std::string &why) {
  if (!why.empty())
    std::fprintf(stderr, "fontbake: %s\n", why.c_str());
  std::fputs(usage_text, stderr);
  return 2;
}

// A whole decimal integer within low..high.
bool read_int(const std::string &text, int low, int high, int &out) {
  if (text.empty())
    return false;
  std::size_t used = 0;
  long value = 0;
  try {
    // stol throws on text with no digits or outside the range of long; both count as bad values.
    value = std::stol(text, &used, 10);
  } catch (const std::exception &) {
    return false;
  }
  // Trailing characters fail, so "12px" is rejected even though 12 was read.
  if (used != text.size() || value < low || value > high)
    return false;
  out = static_cast<int>(value);
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  fontbake::bake_request request;
  std::string out, charset = "latin", extra;
  bool sized = false;
  // Every option takes exactly one value, so each pass consumes two arguments. An option may
  // repeat, and its last value wins, except --extra, which appends.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help")
      return usage("");
    if (i + 1 >= argc)
      return usage("'" + arg + "' needs a value");
    const std::string value = argv[++i];
    fontbake::bake_style &style = request.style;
    bool ok = true;
    if (arg == "--size") {
      // The range is 4 to 256. sized is set even on a bad value, but the bad value makes main
      // return before it matters.
      ok = read_int(value, 4, 256, style.size);
      sized = true;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--font") {
      request.font_path = value;
    } else if (arg == "--color") {
      ok = fontbake::parse_color(value, style.fill);
    } else if (arg == "--outline") {
      ok = read_int(value, 0, 16, style.outline);
    } else if (arg == "--outline-color") {
      ok = fontbake::parse_color(value, style.outline_color);
    } else if (arg == "--shadow") {
      // Expects DX,DY such as "3,-2"; each part must be a whole integer in -32..32, so "1,2,3"
      // fails.
      const std::size_t comma = value.find(',');
      ok = comma != std::string::npos &&
           read_int(value.substr(0, comma), -32, 32, style.shadow_x) &&
           read_int(value.substr(comma + 1), -32, 32, style.shadow_y);
      // Any --shadow enables the shadow, though a malformed value still stops the run.
      style.shadow = true;
    } else if (arg == "--shadow-color") {
      ok = fontbake::parse_color(value, style.shadow_color);
    } else if (arg == "--chars") {
      charset = value;
      ok = value == "ascii" || value == "latin";
    } else if (arg == "--extra") {
      extra += value;
    } else if (arg == "--extra-file") {
      if (!tool_common::read_whole_file(value, extra)) {
        std::fprintf(stderr, "fontbake: cannot read %s\n", value.c_str());
        return 1;
      }
    } else {
      return usage("unknown option '" + arg + "'");
    }
    if (!ok)
      return usage("bad value '" + value + "' for " + arg);
  }
  if (!sized || out.empty())
    return usage("--size and --out are required");

  try {
    // Extra characters are appended unchecked; bake_font drops duplicates and reports the ones the
    // font lacks.
    request.codes = charset == "ascii" ? fontbake::ascii_characters()
                                       : fontbake::latin_characters();
    for (std::uint32_t code : fontbake::utf8_code_points(extra))
      request.codes.push_back(code);
    std::vector<std::uint32_t> missing;
    const fontbake::baked_font font = fontbake::bake_font(request, &missing);
    // Missing characters are only warnings; the bake still succeeds without them.
    for (std::uint32_t code : missing)
      std::fprintf(stderr, "fontbake: U+%04X is not in the font; left out\n",
                   static_cast<unsigned>(code));
    // Files are written only after a successful bake; any exception from decoding, baking or
    // writing makes main exit with 1.
    fontbake::write_baked_font(font, out);
  } catch (const std::exception &error) {
    std::fprintf(stderr, "fontbake: %s\n", error.what());
    return 1;
  }
  return 0;
}
