// Everything the level scene takes from the rest of the game, behind one
// replaceable object: the frame time, configuration and sounds it shares
// with the field, the press and the tape; the pointer and the screen width;
// the level files and the field's drawing; the current player's money,
// bonuses and best score; the game's window manager and the application's
// pause; the tutorial controller. This base is the running game's: the
// engine's input state and resolution, the resource manager, the game's
// window manager and application, and the current player's profile. Tests
// derive their own so that a level runs
// exactly, without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/field_view.hpp"
#include "game/field/game_services.hpp"
#include "game/field/level_document_source.hpp"
#include "game/level/level_tutorial.hpp"

namespace VEX {
class XC_STRING_TABLE;
}

namespace game {

class CScene_Level;
class FIELD_HOST;
struct LEVEL_RESULT;
class gPlayer_Pluvo;
class LEVEL_DATA;
class PIPE_PICTURE_SOURCE;

class LEVEL_SCENE_SERVICES : public GAME_SERVICES {
public:
  LEVEL_SCENE_SERVICES();
  ~LEVEL_SCENE_SERVICES() override;

  // Input and screen.
  virtual VEX::XS_POINT pointer_position() const;
  virtual int32_t screen_width() const;
  virtual bool data_file_exists(const std::string &path) const;

  // The level files ("xml/Levels" archive) and the field's drawing.
  virtual LEVEL_DOCUMENT_SOURCE &level_documents();
  virtual std::unique_ptr<FIELD_VIEW> create_field_view(FIELD_HOST &host,
                                                        LEVEL_DATA &data);
  // Where pipe pieces take their pictures; null for the shared source.
  virtual PIPE_PICTURE_SOURCE *pictures() { return nullptr; }
  // Unloads what nobody holds any more.
  virtual void collect_garbage();

  // The current player's profile; null when there is none.
  virtual gPlayer_Pluvo *profile() const;
  // The profile's values (none: everything 0, changes dropped).
  virtual int32_t money() const;
  virtual int32_t completion_bonuses() const;
  virtual int32_t destruction_bonuses() const;
  virtual void set_completion_bonuses(int32_t count);
  virtual void set_destruction_bonuses(int32_t count);
  virtual int32_t level_score(int32_t level) const;
  int32_t shop_level(int32_t item) const override;
  // Writes players.xml at once.
  virtual void save_players();
  // The statistics file of the level just won, in the per-user folder.
  virtual void write_statistics(int32_t level, int32_t completion_uses,
                                int32_t destruction_uses, int32_t press_uses,
                                int32_t seconds);
  // The developer keys of the marker file, and every level open (a won
  // level's result then is not recorded).
  virtual bool developer_keys() const;
  virtual bool all_levels_open() const;
  // The localised texts; null before the application has them.
  virtual const VEX::XC_STRING_TABLE *strings() const;

  // The game's window manager and the application.
  // The finish window reads the level's result through this record while
  // the scene lives.
  virtual void give_result_to_finish_window(const LEVEL_RESULT &) {}
  virtual void show_game_window(const std::string &name);
  virtual void close_game_window(const std::string &name);
  virtual void pause_level();
  virtual void resume_level();
  virtual void start_level();

  // The tutorial controller of levels 1 and 2, for that scene.
  virtual std::unique_ptr<LEVEL_TUTORIAL> make_tutorial(CScene_Level &scene);

private:
  std::unique_ptr<LEVEL_DOCUMENT_SOURCE> levels_;
};

} // namespace game
