// Owner of behaviours, walked in priority order (highest first).
//
// The owner calls update() once per frame: every bot that passes the update
// filter gets BM_TICK; a bot that answers BR_FINISHED is deleted at once and
// the walk goes on with the bot after it; BR_STOP ends the walk for this
// frame. A bot added during the walk is ticked in the same walk, at the back;
// when the walk meets a bot of higher priority than the one before it, the
// bots are re-sorted after the walk. The sort is stable: bots of equal
// priority keep the order in which they were added.
//
// Ownership: the container deletes its bots on BR_FINISHED, in delete_all,
// send_message_and_reap and remove_by_name, never in its destructor; an owner
// that may still hold bots calls delete_all first. take_out hands a bot back
// to the caller.
//
// Main thread only. A ticking bot may add bots to the container walking it,
// and may take out or remove other bots (their slots are emptied and skipped);
// it must not delete a bot it does not own.
#pragma once

#include <cstdint>
#include <vector>

#include "bots/xc_base.hpp"

namespace VEX {

// How a group byte g of a bot is compared with a filter value v.
enum XE_BOT_FILTER : int32_t {
  BF_AT_MOST = 2,  // g <= v
  BF_EQUAL = 3,    // g == v
  BF_AT_LEAST = 5, // g >= v
  BF_NOT = 6,      // g != v
                   // any other mode lets every bot pass
};

bool passes_bot_filter(uint8_t group, uint8_t value, int32_t mode);

class XC_BOT_CONTAINER {
public:
  XC_BOT_CONTAINER() = default;
  XC_BOT_CONTAINER(const XC_BOT_CONTAINER &) = delete;
  XC_BOT_CONTAINER &operator=(const XC_BOT_CONTAINER &) = delete;
  // Frees the storage only; see delete_all.
  ~XC_BOT_CONTAINER() = default;

  // Appends the bot and takes ownership. A null bot is refused (false).
  bool add(XC_BASE *bot);
  void update();
  // BM_DRAW from the last bot to the first, to those passing the draw
  // filter; BR_STOP ends the walk.
  void draw();
  void delete_all();
  // Empties the queue without deleting the bots.
  void clear();

  // Walks the bots in order and sends the message to each that matches: a
  // given (non-null) name or lastname must equal the bot's, a non-zero id
  // must equal its id. When either flag is set nobody gets the message.
  // Answers the last answer received, 0 when none.
  int32_t send_message(int32_t code, intptr_t a = 0, intptr_t b = 0,
                       intptr_t c = 0, intptr_t d = 0,
                       const char *name = nullptr,
                       const char *lastname = nullptr, uint32_t id = 0,
                       uint8_t flag1 = 0, uint8_t flag2 = 0);
  // The same filters; BR_FINISHED deletes the bot, BR_STOP ends the walk.
  // Answers the number of bots that got the message.
  int32_t send_message_and_reap(int32_t code, intptr_t a = 0, intptr_t b = 0,
                                intptr_t c = 0, intptr_t d = 0,
                                const char *name = nullptr,
                                const char *lastname = nullptr, uint32_t id = 0,
                                uint8_t flag1 = 0, uint8_t flag2 = 0);

  XC_BASE *find_by_id(uint32_t id) const;
  XC_BASE *find_by_name(const std::string &name) const;
  // The first bot of that name, of that lastname unless it is empty and of
  // that id unless it is 0: removed without being deleted, flags cleared,
  // handed to the caller. Null when none matches.
  XC_BASE *take_out(const std::string &name, const std::string &lastname,
                    uint32_t id);
  // Deletes the first bot whose name and id both equal these (an id of 0
  // matches only bots whose id is 0).
  void remove_by_name(const std::string &name, uint32_t id);

  void reset_filter_values() { update_filter_value = draw_filter_value = 1; }
  void sort_by_priority();
  // Moves the cursor over every bot and does nothing else.
  void walk();

  size_t size() const { return bots_.size(); }
  bool empty() const { return bots_.empty(); }
  // The bot at walk position i (null in a slot emptied during a walk).
  XC_BASE *at(size_t i) const { return bots_[i]; }

  uint8_t update_filter_value = 1;
  int32_t update_filter_mode = BF_AT_LEAST;
  uint8_t draw_filter_value = 1;
  int32_t draw_filter_mode = BF_AT_LEAST;

private:
  bool matches(const XC_BASE *bot, const char *name, const char *lastname,
               uint32_t id) const;
  // Takes the bot at i out of the queue: erased, or only emptied while a
  // walk runs (the walk closes the gap).
  void release_slot(size_t i);
  // Ends one (possibly nested) walk; the outermost closes emptied slots and
  // runs a sort asked for during the walk.
  void end_walk();

  std::vector<XC_BASE *> bots_;
  XC_BASE *cursor_ = nullptr;
  XC_BASE *previous_ = nullptr;
  uint8_t order_breaks_ = 0;
  // Nested walks (a bot sending messages through its own container).
  int32_t walking_ = 0;
  bool has_empty_slots_ = false;
  bool sort_pending_ = false;
};

// Over a plain list of objects: BM_TICK to each; those answering BR_FINISHED
// are deleted and removed. Answers the number left.
int32_t update_bot_list(std::vector<XC_BASE *> &list);
// The code (a, b, c, d all 0) to each; answers the number of objects.
int32_t send_bot_list(std::vector<XC_BASE *> &list, int32_t code);
// send_bot_list with BM_SIGNAL.
int32_t signal_bot_list(std::vector<XC_BASE *> &list);

} // namespace VEX
