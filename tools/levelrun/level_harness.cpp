#include "level_harness.hpp"

#include "folder_level_source.hpp"

#include <cstdio>
#include <filesystem>

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "common/data_folder.hpp"
#include "game/field/game_random.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/level_scene_services.hpp"
#include "game/level/scene_hud_host.hpp"
#include "game/shell/extra_repositories.hpp"
#include "game/shell/game_application.hpp"
#include "platform/xc_event_pump.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_recording_device.hpp"
#include "resources/archive_password.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace fs = std::filesystem;

namespace levelrun {

namespace {

uint32_t gSeed = 1;
uint32_t fixed_seed() {
  return gSeed;
}

} // namespace

// The running game's services, with the level files of a folder when given.
class LEVEL_HARNESS::SERVICES : public game::LEVEL_SCENE_SERVICES {
public:
  explicit SERVICES(const std::string &levels) {
    if (!levels.empty())
      folder_ = std::make_unique<FOLDER_LEVEL_SOURCE>(levels);
  }
  game::LEVEL_DOCUMENT_SOURCE &level_documents() override {
    return folder_ ? *folder_ : LEVEL_SCENE_SERVICES::level_documents();
  }
  void show_game_window(const std::string &name) override {
    shown.push_back(name);
    LEVEL_SCENE_SERVICES::show_game_window(name);
  }

  std::vector<std::string> shown;

private:
  std::unique_ptr<FOLDER_LEVEL_SOURCE> folder_;
};

LEVEL_HARNESS::LEVEL_HARNESS(const HARNESS_OPTIONS &options)
    : read_quads_(options.read_quads) {
  // The file system makes the data folder current: paths are fixed first.
  services_ = std::make_unique<SERVICES>(
      options.levels.empty() ? std::string()
                             : fs::absolute(options.levels).string());
  const std::string start = tool_common::data_start_folder(options.data);
  if (start.empty()) {
    error_ = "no data folder at \"" + options.data + "\"";
    return;
  }
  input_ = std::make_unique<VEX::XC_INPUT>();
  auto device = std::make_unique<VEX::XC_RECORDING_DEVICE>();
  device_ = device.get();
  renderer_ = std::make_unique<VEX::XC_RENDERER>(std::move(device));
  if (renderer_->init(nullptr, 0.1f, 0.0f) != 1) {
    error_ = "the recording renderer does not start";
    return;
  }
  VEX::xcRENDERER = renderer_.get();

  files_ = std::make_unique<VEX::XC_FILE_SYSTEM>(start);
  textures_ = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer_);
  resources_ = std::make_unique<VEX::XC_RESOURCE_MANAGER>(
      *files_, textures_.get(), nullptr);
  VEX::xcRESOURCE_MANAGER = resources_.get();
  VEX::xcFILE_SYSTEM = files_.get();
  // As the game mounts them at start-up.
  resources_->add_repository("");
  resources_->add_repository("xml");
  resources_->add_repository("xml/Levels", VEX::archive_password());
  resources_->add_repository("xml/Config", VEX::archive_password());
  game::load_extra_repositories("xml resource_list.xml");
  VEX::fGetConfig()->load(resources_.get());
  VEX_GF::fGetFontManager()->load("xml fonts.xml");
  if (const pugi::xml_document *strings =
          resources_->get_xml("xml strings.xml")) {
    game::fGetStringTable().load(strings);
    resources_->release_xml(strings);
  }

  gSeed = options.seed;
  game::GAME_RANDOM::set_seed_source(fixed_seed);
  game::game_random().seed(options.seed);
  game::set_level_scene_maker(
      [this] { return std::make_unique<game::CScene_Level>(services_.get()); });
  // The HUD windows are the game's own classes, as CScene_Level's maker
  // installs them in the game.
  game::install_level_hud_windows();
  device_->forget();
}

LEVEL_HARNESS::~LEVEL_HARNESS() {
  if (error_.empty()) {
    game::fGetApplication().leave_level();
    game::unload_extra_repositories();
  }
  game::set_level_scene_maker(nullptr);
  game::remove_level_hud_windows();
  // The fonts' pages die with this resource manager.
  VEX_GF::fGetFontManager()->clear();
  game::GAME_RANDOM::set_seed_source(nullptr);
  if (VEX::xcRESOURCE_MANAGER == resources_.get())
    VEX::xcRESOURCE_MANAGER = nullptr;
  if (VEX::xcFILE_SYSTEM == files_.get())
    VEX::xcFILE_SYSTEM = nullptr;
  if (VEX::xcRENDERER == renderer_.get())
    VEX::xcRENDERER = nullptr;
}

bool LEVEL_HARNESS::start_level(int32_t level) {
  if (!error_.empty())
    return false;
  game::gCurrentLevel = level;
  return game::fGetApplication().start_level() && scene() != nullptr;
}

bool LEVEL_HARNESS::was_shown(const std::string &name) const {
  for (const std::string &shown : services_->shown)
    if (shown == name)
      return true;
  return false;
}

game::CScene_Level *LEVEL_HARNESS::scene() const {
  if (!error_.empty())
    return nullptr;
  return dynamic_cast<game::CScene_Level *>(
      game::fGetApplication().get_level_scene());
}

void LEVEL_HARNESS::frame() {
  VEX::xcFRAME_DELTA = FRAME_SECONDS;
  game::fGetApplication().update();
  redraw();
}

void LEVEL_HARNESS::redraw() {
  redraw_with([] { game::fGetApplication().render(); });
}

void LEVEL_HARNESS::redraw_with(const std::function<void()> &drawing) {
  device_->forget();
  if (renderer_->begin_frame() == 1) {
    drawing();
    renderer_->end_frame();
  }
  counts_ = renderer_->counts;
  if (read_quads_)
    quads_ = decoder_.decode(*device_);
}

void LEVEL_HARNESS::frames(int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    frame();
}

void LEVEL_HARNESS::move(int32_t x, int32_t y) {
  VEX::XS_PUMP_EVENT event;
  event.kind = VEX::XS_PUMP_EVENT::MOUSE_MOVE;
  event.x = x;
  event.y = y;
  bool closed = false;
  VEX::dispatch_event(event, input_.get(), closed);
  game::fGetApplication().on_pointer_move();
}

void LEVEL_HARNESS::click(int32_t x, int32_t y, int32_t button) {
  move(x, y);
  bool closed = false;
  VEX::XS_PUMP_EVENT event;
  event.x = x;
  event.y = y;
  event.key = button;
  event.kind = VEX::XS_PUMP_EVENT::KEY_DOWN;
  VEX::dispatch_event(event, input_.get(), closed);
  game::fGetApplication().on_key_down(button);
  event.kind = VEX::XS_PUMP_EVENT::KEY_UP;
  VEX::dispatch_event(event, input_.get(), closed);
  game::fGetApplication().on_key_up(button);
}

std::string describe_second(const game::CScene_Level &scene, int32_t second) {
  static const char *const STATES[] = {"PLAYING", "INTRO", "WON", "CLOSE_UP"};
  const int32_t state = scene.state();
  char line[160];
  std::snprintf(line, sizeof line, "second %d state %s level %d water %d",
                second, state >= 0 && state < 4 ? STATES[state] : "?",
                scene.level_time(), scene.water_timer());
  std::string out = line;
  out += " tape";
  for (const auto &entry : scene.tape()->pieces()) {
    std::snprintf(line, sizeof line, " %d:%d@%.1f%s", entry.first,
                  entry.second->type(), entry.second->position().x,
                  entry.second->is_bonus() ? "+" : "");
    out += line;
  }
  return out;
}

std::string describe_tutorial_step(const game::CScene_Level &scene) {
  std::string line = "tutorial step " +
                     std::to_string(scene.tutorial()->current_step()) +
                     ": scene locks ";
  line += scene.destruction_lock() ? 'D' : '-';
  line += scene.completion_lock() ? 'C' : '-';
  line += scene.press_lock() ? 'P' : '-';
  line += scene.tape_lock() ? 'T' : '-';
  line += ", tape locks ";
  const game::TAPE &tape = *scene.tape();
  const std::pair<bool, char> tapeLocks[] = {{tape.lock_a(), 'a'},
                                             {tape.lock_b(), 'b'},
                                             {tape.lock_c(), 'c'},
                                             {tape.lock_d(), 'd'},
                                             {tape.feed_stopped(), 'f'}};
  for (const auto &[set, letter] : tapeLocks)
    if (set)
      line += letter;
  return line;
}

} // namespace levelrun
