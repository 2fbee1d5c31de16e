// The playing field of one level: the grid of the level data as seen on
// screen, its geometry, the cell queries that placement, the open
// connections and the pipe network rely on, the map of open connections
// (the empty cells a pipe opens into: the frontier the player builds on),
// the rules by which pieces are laid, refused, taken back and removed, and
// the water that fills the start network once the level is won.
//
// The field reads and changes the level data but does not own it: the level
// description reloads it in place. It owns its drawing object (made by its
// host), its pipe network and the open-connection map. Main thread only.
//
// Every cell query answers false, or -1, for a cell outside the grid, and
// every query is constant time; rebuilding the open connections scans the
// grid once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field/field_host.hpp"
#include "game/field/field_view.hpp"
#include "game/field/level_data.hpp"
#include "game/field/open_connection.hpp"
#include "game/field/pipe_network.hpp"

namespace game {

class PIPE_PIECE;

// Scroll states of the field.
constexpr int32_t FIELD_SCROLL_STILL = 0;
constexpr int32_t FIELD_SCROLL_INTRO = 1;
constexpr int32_t FIELD_SCROLL_TO_TARGET = 2;

class LEVEL_FIELD {
public:
  // A field without level data; the host (not owned, null for the null host)
  // must outlive the field.
  explicit LEVEL_FIELD(FIELD_HOST *host = nullptr);
  LEVEL_FIELD(const LEVEL_FIELD &) = delete;
  LEVEL_FIELD &operator=(const LEVEL_FIELD &) = delete;
  ~LEVEL_FIELD();

  // Takes the level: a new drawing object, its origins (the origin shows the
  // level's end), a new pipe network, the open connections and the pack
  // pictures; the intro comes next.
  void setup(LEVEL_DATA &data);
  // For a restarted or the next level, reloaded into the same level data:
  // the water sound stops and the field is set up again from the intro; the
  // screen width and the debug grid switch stay.
  void restart();
  // One frame: the scroll towards its target, the water, the drawing's
  // timers; a pack level's close-up opens when the grid has scrolled away.
  void update(float milliseconds);
  // One frame's drawing: field (with the destruction mark on the selected
  // cell, -1 for none), debug grid, water animation, pump gauge filled by
  // the water time, and on a pack level its pictures.
  void draw(float waterMilliseconds, float selectedX, float selectedY);

  // Questions of the scene about the pipe network.
  VEX::XS_POINT start_cell() const;
  VEX::XS_POINT final_cell() const;
  // The final cell's centre lies lower than 50 pixels on screen.
  bool is_final_cell_below_top_row() const;
  int32_t start_network_size() const;
  bool is_equipment_reached() const;
  // The number (pipe type - 12) of an equipment pipe newly joined to the
  // start network; 0 when none. One pump a call: see join_equipment.
  int32_t update_equipment();
  // A pump joined to the start network: its number (pipe type - 12), and
  // whether this is its first join of the level, the one that gives its
  // seconds back.
  struct EQUIPMENT_JOIN {
    int32_t number = 0;
    bool first = false;
  };
  // Every pump the last change joined to the start network, in the
  // network's order. The network reports one pump a call, so the field asks
  // until it reports none: a piece that reaches several pumps at once joins
  // each of them on its own click, and none is left over for a later
  // question (a removal's, another piece's) to report.
  std::vector<EQUIPMENT_JOIN> join_equipment();
  int32_t close_up_offset() const { return closeUpOffset_; }
  // A picture the field draws over its grid at this origin (a pack level's
  // stripe and background, when they are in sight), by the screen box where
  // it shows anything.
  struct PICTURE_OVER_GRID {
    std::string what; // "stripe", "pack background"
    SHOWN_BOX box;
  };
  std::vector<PICTURE_OVER_GRID> pictures_over_grid() const;

  LEVEL_DATA *level_data() { return data_; }
  const LEVEL_DATA *level_data() const { return data_; }
  PIPE_NETWORK *network() { return network_.get(); }
  FIELD_VIEW *view() { return view_.get(); }

  // Geometry. Cells are 50 pixels; points up to 49 pixels left of or above
  // the grid still give column or row 0, as the quotient truncates to zero.
  void set_origin(float x, float y);
  VEX::XS_VECTOR2 origin() const { return VEX::XS_VECTOR2(originX_, originY_); }
  VEX::XS_VECTOR2 cell_at_point(int32_t px, int32_t py) const;
  // The pointer's offset inside the cell under it; 0 to under 50 inside.
  VEX::XS_VECTOR2 mouse_offset_in_cell() const;
  VEX::XS_VECTOR2 cell_centre(int32_t x, int32_t y) const;
  void set_hovered_cell(float x, float y);

  // Cell queries.
  bool is_inside(int32_t x, int32_t y) const;
  int32_t content_type_at(int32_t x, int32_t y) const;
  bool is_destructible_at(int32_t x, int32_t y) const;
  bool is_plain_pipe_at(int32_t x, int32_t y) const;
  bool is_equipment_at(int32_t x, int32_t y) const;
  bool equipment_on_side(int32_t x, int32_t y, int32_t side) const;
  // A plain pipe at (x, y) opens on the side into an empty cell of the grid.
  bool leaks_on_side(int32_t x, int32_t y, int32_t side) const;
  // The neighbour on the side holds a pipe that opens back towards (x, y):
  // a plain pipe by its kind, part and angle, an equipment pipe always,
  // types 13 and 14 never.
  bool neighbour_opens_towards(int32_t x, int32_t y, int32_t side) const;
  // The cell of part 0 of the content covering (x, y); NaN when the cell
  // holds nothing or its part 0 would lie outside the grid.
  VEX::XS_VECTOR2 part0_cell(int32_t x, int32_t y) const;
  int32_t scroll_state() const { return scrollState_; }

  // Open connections, ids from 1. Every change of the field's contents ends
  // here, laying, taking back, removal and set-up, and so do cells written
  // from outside the field: the open connections are made anew, the kept
  // take-back answers dropped, the way on through pumps found, and the
  // drawing handed the open connections and the pump marks.
  void rebuild_open_connections();
  const OPEN_CONNECTION_MAP &open_connections() const { return connections_; }
  int32_t open_connection_count() const { return int32_t(connections_.size()); }
  // The id of the entry for the cell; 0 when there is none.
  int32_t open_connection_at(int32_t x, int32_t y) const;
  // The entry's cell; (-1, -1) for an id outside 1..count.
  VEX::XS_POINT open_connection_cell(int32_t id) const;
  // The entry's flag; false for an id outside 1..count.
  bool open_connection_flag(int32_t id) const;
  // Where the start's network goes on only through a pump it waits in (none
  // of its pipes opens into an empty cell, and it does not reach the final
  // pipe yet): the empty cells beside that pump from which a route can
  // still reach the final pipe's network (PIPE_NETWORK::WAY_ON), which the
  // view follows. Empty otherwise. Found with the open connections.
  const std::vector<VEX::XS_POINT> &way_on_through_pumps() const {
    return wayOnThroughPumps_;
  }
  // Those cells, and the same for the final pipe's network until the two
  // are joined, each marked on its sides towards the pump: what the drawing
  // shows beside the open connections, never with their glow.
  const OPEN_CONNECTION_MAP &pump_marks() const { return pumpMarks_; }

  // Placing and removing pieces. Points are screen pixels; a piece is a pipe
  // of type 1 to 12 at 0, 90, 180 or 270 degrees. A two-cell piece covers
  // the cell under the point and the neighbour nearest the pointer along
  // its length.
  //
  // Every side of every cell the piece would cover is accepted, and at
  // least one joins a pipe that opens back (or an equipment pipe).
  bool can_place(const PIPE_PIECE *piece, int32_t px, int32_t py) const;
  // The cell for part 0 of a two-cell piece held over (x, y), by where the
  // pointer lies inside that cell; (x, y) for other types.
  VEX::XS_VECTOR2 two_cell_anchor(int32_t type, int32_t angle, int32_t x,
                                  int32_t y) const;
  // Lays the piece where can_place accepts it and the taking-back rule
  // keeps it (weigh_take_back, whose text beside its body is the rule
  // whole): writes it into its cells, pays the coin cells under it whatever
  // pipe is laid there, follows the frontier with the scroll and lets
  // running water take in the new pipe; true. Otherwise false, and no cell
  // changes: the piece is weighed before it is written, so one taken back
  // leaves the cells, their coins and the frontier as they were (only the
  // last placed cells name it).
  bool place_piece(const PIPE_PIECE *piece, int32_t px, int32_t py);
  // The click would lay the piece as it is held over the point: it fits
  // there (can_place) and is not taken back. Nothing is laid to find out,
  // and an answer is kept until the field's contents change.
  bool lays_piece(const PIPE_PIECE *piece, int32_t px, int32_t py) const;
  // The taking-back rule (its text is beside its body, in
  // level_field_take_back.cpp): true where place_piece takes back a piece
  // whose part 0 lies on `at`, asked of the field as its cell queries read
  // it with that piece on its cells. place_piece, lays_piece and the
  // completion bonus ask it with the piece imagined there (takes_back),
  // before anything is written; asked with the same piece written into the
  // cells it answers the same, and tests ask it so to hold that every read
  // on its path sees the imagined piece. No answer is kept.
  bool weigh_take_back(VEX::XS_POINT at) const;
  // Removes the pipe or obstacle covering (x, y), with an explosion when
  // asked; answers the content type found (0 for an empty cell or one
  // outside the grid). The 2x2 special pipes stay. A coin cell emptied shows
  // its coin again but is worth nothing: its coins and expected pipe go.
  int32_t remove_content(int32_t x, int32_t y, bool explode);
  // The completion bonus: shows the piece grey on the empty cell as the
  // one-cell pipe that opens exactly towards the pipes opening into it;
  // hidden when no such pipe exists or place_piece would take it back
  // there. Nothing is laid to find out.
  void auto_fit_piece(int32_t x, int32_t y, PIPE_PIECE *piece);
  // The pipe auto_fit_piece shows at (x, y), by its type and angle; false
  // where it shows none.
  bool completion_pipe_at(int32_t x, int32_t y, int32_t &type,
                          float &angle) const;
  // The completion bonus lays a pipe at (x, y): the grey piece shows there.
  bool offers_completion_at(int32_t x, int32_t y) const;
  // After laying: the cells under the piece hold the pipe their coin
  // expected (FIELD_CELL::holds_expected_pipe).
  bool piece_matches_special(const PIPE_PIECE *piece, int32_t px,
                             int32_t py) const;
  // After laying, the exact pipe's reward: where the piece is the pipe the
  // coin expected, the cell's money is taken (take_cell_money) and paid to
  // the player only, not counted as coins found; answers the amount paid,
  // 0 for any other pipe. The game and levelcheck both pay it through here.
  int32_t reward_exact_pipe(const PIPE_PIECE *piece, int32_t px, int32_t py);
  // The coins of the cell under the piece (part 0's for a two-cell piece),
  // which the covered cells then no longer give: the exact pipe's reward,
  // paid once on top of the coin itself.
  int32_t take_cell_money(const PIPE_PIECE *piece, int32_t px, int32_t py);
  // No open connection is left, and the starting and final pipes are joined.
  bool is_solved();
  // Offered for tools: removes every content, each with its explosion.
  void clear_all();

  // Scrolling. The origins of the level's start and end on screen; the
  // origin becomes the end origin, so every level first shows its end.
  void compute_origins();
  // The intro's speed: the distance from end to start over the configured
  // intro time. A time of zero or less places the field at once.
  void compute_scroll_speed();
  // One frame of the intro; the scroll state, 0 once the start is reached.
  int32_t update_intro_scroll();
  // One frame of movement towards the side; true when the scroll target was
  // reached (the origin may overshoot it; callers clamp).
  bool scroll_step(int32_t direction, float pixelsPerSecond);
  // Sets a target that brings the frontier to its line on screen: of the
  // open connections and the cells where the start's network goes on
  // through a pump (way_on_through_pumps), the one nearest the level's
  // start side (the lowest row on a level climbed from the bottom, the
  // leftmost column on one scrolled from the left, and so on).
  void follow_open_connections();
  // The cell the last follow brought to its line; (-1, -1) before any.
  VEX::XS_POINT followed_cell() const { return followedCell_; }
  // The screen switched between its narrow and wide widths; the argument is
  // the width before the switch. The field keeps its place relative to the
  // screen's centre.
  void shift_for_screen_width(int32_t previousWidth);
  // Offered for tools: scrolls back to the start origin.
  void scroll_to_start();
  VEX::XS_VECTOR2 start_origin() const { return startOrigin_; }
  VEX::XS_VECTOR2 end_origin() const { return endOrigin_; }
  float intro_speed() const { return introSpeed_; }
  VEX::XS_VECTOR2 scroll_target() const { return scrollTarget_; }
  int32_t scroll_direction() const { return scrollDirection_; }

  // Water. start_water starts the flow at the starting pipe (or takes in
  // new pipes when it runs); flow_water is one frame of it; once every cell
  // of the start network is full on a won level the level ends, once.
  void start_water();
  void flow_water();
  bool is_water_started() const { return waterStarted_; }
  bool is_water_finished() const { return waterFinished_; }
  // The row or column just outside the screen on the level's start side;
  // water beyond it fills within a frame.
  VEX::XS_POINT scroll_front_cell() const;

  // Offered for tools; the game does not use them.
  void toggle_debug_grid() { showDebugGrid_ = !showDebugGrid_; }
  bool is_debug_grid_shown() const { return showDebugGrid_; }
  // Part 0 or 1 of the last piece the field laid or took back; (-1, -1)
  // before any or for another part.
  VEX::XS_VECTOR2 last_placed_cell(int32_t part) const;
  // No empty coin cell is left and every coin cell holding a pipe holds
  // exactly the pipe it expects.
  bool all_special_pipes_placed() const;
  // The grid as the rectangle (0, 0, fieldWidth, fieldHeight).
  struct BOUNDS {
    int32_t left, top, right, bottom;
  };
  BOUNDS bounds() const;
  // Searches from the cell under a screen point, row by row upwards and
  // within each row rightwards, for the first coin cell (from under
  // (screen width / 2 - 300, 550), up to column fieldWidth - 4) or the first
  // destructible obstacle that one hit removes (from under
  // (screen width / 2, 520), up to column fieldWidth - 6); (0, 0) when
  // there is none. Cells outside the grid are not looked at.
  VEX::XS_POINT find_special_cell_near_screen() const;
  VEX::XS_POINT find_destructible_obstacle() const;
  // Starts the fade-out of the content covering (x, y): every cell of it is
  // marked as being destroyed at alpha 255, and an explosion starts at the
  // cell's centre. Nothing for an empty cell or one outside the grid.
  void start_destroying_cell(int32_t x, int32_t y);

private:
  void begin_level();
  void make_pack_pictures();
  bool is_pack_level() const;
  // Where the water sends a pack level's grid before its close-up: a
  // screen's height below the end origin, and the close-up offset further.
  float close_up_target_y() const;
  void draw_pump(float waterMilliseconds);
  void draw_pack_pictures();
  // The pack pictures are drawn while the grid's top is near enough to the
  // screen; each centred at its own point.
  bool pack_pictures_in_sight() const;
  VEX::XS_VECTOR2 stripe_centre() const;
  VEX::XS_VECTOR2 pack_background_centre() const;
  void move_origin_by(float dx, float dy);

  // The cells a piece would cover: part 0 and, for a two-cell piece, part 1.
  struct PIECE_CELLS {
    int32_t count = 0;
    VEX::XS_POINT cells[2];
  };
  PIECE_CELLS piece_cells(const PIPE_PIECE *piece, int32_t px,
                          int32_t py) const;
  int32_t side_fit(int32_t x, int32_t y, int32_t side, bool opens) const;
  // Whether place_piece takes back a piece of the type and angle laid on
  // the cells, asked before anything is written: weigh_take_back with the
  // cells reading as holding the piece meanwhile (TRIAL_SCOPE). Answers are
  // kept until the contents change.
  bool takes_back(const PIECE_CELLS &covered, int32_t type,
                  int32_t angle) const;
  bool has_gap_beyond_loose_pieces() const;
  // The start's network and the final pipe's as the field stands: whether
  // they are joined and, while they are apart, each one's way on towards
  // the other (PIPE_NETWORK::WAY_ON). A level without one of the pipes has
  // no way on asked of it.
  struct ENDS_WAY {
    bool hasStart = false;
    bool hasFinal = false;
    bool joined = false;
    PIPE_NETWORK::WAY_ON start;
    PIPE_NETWORK::WAY_ON final;
    // Each end the level has, while the two are apart, can still grow.
    bool both_go_on() const {
      return joined ||
             ((!hasStart || start.goes_on()) && (!hasFinal || final.goes_on()));
    }
  };
  ENDS_WAY ends_way() const;
  // The start's network and the final pipe's filled as the first graphs of
  // the network: their ids, the same when joined, 0 for a pipe the level
  // lacks.
  struct END_GRAPHS {
    int32_t start = 0;
    int32_t final = 0;
  };
  END_GRAPHS fill_end_networks() const;
  void rebuild_connection_map();
  void find_way_on_through_pumps();
  // The sides on which a pipe other than equipment opens into the empty
  // cell (an open connection's); false for none or a cell not empty.
  bool open_connection_sides(int32_t x, int32_t y, bool sides[4]) const;
  bool has_open_connection() const;
  int32_t remove_content_cells(int32_t x, int32_t y, bool explode);
  void after_removal();
  void pay_coins(const PIECE_CELLS &covered);
  bool is_beyond_scroll_front(int32_t x, int32_t y) const;
  void hand_on_water(const PIPE_NODE &node);

  // Where the cell queries read a cell, and through them the pipe network:
  // the one place a piece being weighed exists. A read on the taking-back
  // rule's path that goes to the level data instead finds its cells empty.
  const FIELD_CELL *cell_at(int32_t x, int32_t y) const;
  // A piece weighed by takes_back: cell_at answers its cells over the level
  // data until the weighing ends.
  struct TRIAL_PIECE {
    int32_t count = 0;
    VEX::XS_POINT cells[2];
    FIELD_CELL contents[2];
  };
  class TRIAL_SCOPE;
  mutable TRIAL_PIECE trial_;
  // What a kept take-back answer is known by: the piece's cells, type and
  // angle (a piece turned over the same cells is another question).
  struct TAKE_BACK_KEY {
    VEX::XS_POINT first;
    VEX::XS_POINT second; // (-1, -1) for a one-cell piece
    int32_t type;
    int32_t angle;
    bool operator<(const TAKE_BACK_KEY &other) const;
  };
  // takes_back's answers since the contents last changed.
  mutable std::map<TAKE_BACK_KEY, bool> takeBackAnswers_;
  template <typename MATCH>
  VEX::XS_POINT find_cell_upwards(int32_t px, int32_t py, int32_t lastColumn,
                                  MATCH match) const;
  static bool pipe_opens(const FIELD_CELL &cell, int32_t side);

  FIELD_HOST *host_;
  bool showDebugGrid_ = false;
  std::unique_ptr<FIELD_VIEW> view_;
  LEVEL_DATA *data_ = nullptr;
  int32_t widthPixels_ = 0;  // 50 x fieldWidth
  int32_t heightPixels_ = 0; // 50 x fieldHeight
  float originX_ = 0.0f;     // screen position of the grid's top-left corner
  float originY_ = 0.0f;
  VEX::XS_VECTOR2 lastPlaced_[2] = {VEX::XS_VECTOR2(-1.0f, -1.0f),
                                    VEX::XS_VECTOR2(-1.0f, -1.0f)};

  // Scrolling: the origin runs from the end origin to the start origin in
  // the intro and then follows the frontier towards the scroll target.
  VEX::XS_VECTOR2 startOrigin_;
  VEX::XS_VECTOR2 endOrigin_;
  VEX::XS_VECTOR2 scrollTarget_;
  int32_t scrollDirection_ = 0; // the side the origin moves towards
  int32_t scrollState_ = FIELD_SCROLL_STILL;
  float introSpeed_ = 0.0f;     // pixels per second
  float centredOriginX_ = 0.0f; // vertical kinds
  float centredOriginY_ = 0.0f; // horizontal kinds

  OPEN_CONNECTION_MAP connections_;
  std::vector<VEX::XS_POINT> wayOnThroughPumps_;
  OPEN_CONNECTION_MAP pumpMarks_;
  VEX::XS_POINT followedCell_{-1, -1};
  std::vector<int32_t> connectionIds_; // id by cell, column after column
  std::unique_ptr<PIPE_NETWORK> network_;

  // Water.
  bool waterStarted_ = false;
  bool waterFinished_ = false;
  // The scroll the water started towards the close-up target: its arrival,
  // whichever way the last scroll ran, opens the close-up.
  bool scrollingToCloseUp_ = false;
  VEX::XS_POINT scrollFront_;

  int32_t screenWidth_ = NARROW_SCREEN_WIDTH; // logical width taken at set-up
  int32_t closeUpOffset_ = 80; // pack levels: distance to the close-up
  bool hasStripe_ = false;     // pack levels' pictures
  bool hasPackBackground_ = false;
  int32_t packPicture_ = 0; // the pack number the pictures show; 0: none
};

} // namespace game
