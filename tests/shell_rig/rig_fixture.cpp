/*
 * Drives the shell rig for the menu tests. start builds a renderer on the recording device and
 * starts the rig on the build's data, after which every wait, click and key advances it by whole
 * frames. Pointer actions aim through centre_of, which reads a widget's world position in a shown
 * window. wait_at_rest holds a test back until that position stops changing, so a click lands
 * where the widget will stay.
 */
#include "shell_rig/rig_fixture.hpp"

#include "framework/g_window.hpp"
#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_container.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"

namespace rig_tests {
namespace {

// Every wait runs at most this many frames, so a window that never opens or never hides fails the
// test instead of hanging it.
constexpr int32_t WAIT_LIMIT = 240;

} // namespace

void RigTest::TearDown() {
  rig.reset();
}

game::gPlayer_Pluvo *RigTest::add_player(const std::wstring &name) {
  game::gPlayer_Pluvo *player = game::create_player(name);
  // Each new player is made current, so the last one added is the one the shell starts with.
  game::fGetPlayers().current = player;
  return player;
}

void RigTest::start() {
  auto renderer = std::make_unique<VEX::XC_RENDERER>(
      std::make_unique<VEX::XC_RECORDING_DEVICE>());
  ASSERT_EQ(renderer->init(nullptr, 0.1f, 0.0f), 1);
  menuwalk::RIG_OPTIONS options;
  options.data = FLUMARA_BUILD_FOLDER;
  options.skip_splashes = true;
  rig = std::make_unique<menuwalk::SHELL_RIG>(options, std::move(renderer));
  ASSERT_TRUE(rig->start()) << rig->error();
  wait_at_rest("Title", 1);
}

void RigTest::frames(int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    rig->frame();
}

VEX_GF::G_WINDOW *RigTest::shown(const std::string &window) const {
  return game::fGetWindowManager().find_shown(window);
}

VEX_GF::G_WINDOW *RigTest::wait_at_rest(const std::string &window,
                                        int32_t widget) {
  // Starts far off screen so the first sample never matches: a window counts as at rest only once
  // two consecutive opened frames give the same centre.
  VEX::XS_VECTOR2 last(-1e6f, -1e6f);
  for (int32_t i = 0; i < WAIT_LIMIT; ++i) {
    VEX_GF::G_WINDOW *target = shown(window);
    if (target && target->get_animation() == VEX_GF::ANIM_OPENED) {
      const VEX::XS_VECTOR2 now = centre_of(window, widget);
      if (now.x == last.x && now.y == last.y)
        return target;
      last = now;
    }
    rig->frame();
  }
  ADD_FAILURE() << window << " did not come to rest";
  return nullptr;
}

void RigTest::wait_hidden(const std::string &window) {
  for (int32_t i = 0; i < WAIT_LIMIT && shown(window); ++i)
    rig->frame();
  EXPECT_EQ(shown(window), nullptr) << window << " stays shown";
}

VEX::XS_VECTOR2 RigTest::centre_of(const std::string &window,
                                   int32_t widget) const {
  VEX_GF::G_WINDOW *target = shown(window);
  VEX::XC_GUI_OBJECT *object =
      target ? target->get_gui().find(widget) : nullptr;
  if (!object) {
    ADD_FAILURE() << "no widget " << widget << " in a shown " << window;
    // Returns a zero vector after recording the failure, so a click built on it goes to the origin
    // while the test is already failing.
    return {};
  }
  const VEX::XS_TRANSFORM3 world = object->transform.world();
  return {world.position.x, world.position.y};
}

void RigTest::click_at(float x, float y) {
  rig->move(static_cast<int32_t>(x), static_cast<int32_t>(y));
  // A frame passes between the move and the press so the shell sees the pointer in place before
  // the button goes down.
  rig->frame();
  click_in_place();
}

void RigTest::click_widget(const std::string &window, int32_t widget, float dx,
                           float dy) {
  const VEX::XS_VECTOR2 centre = centre_of(window, widget);
  click_at(centre.x + dx, centre.y + dy);
}

void RigTest::click_in_place() {
  rig->press(LEFT_BUTTON);
  rig->frame();
  rig->release(LEFT_BUTTON);
  rig->frame();
}

void RigTest::key(int32_t code) {
  rig->press(code);
  rig->frame();
  rig->release(code);
  rig->frame();
}

} // namespace rig_tests
