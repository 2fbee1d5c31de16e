/*
 * Runs the bot queue. update ticks and reaps bots, draw and the two message senders walk it, and
 * the lookups find, take out or delete bots. Each walk raises walking_; while it is non-zero,
 * removals only null a slot and sorts are deferred. The outermost end_walk, or update's own tail,
 * erases the nulls and runs any pending sort. The free functions at the end tick or message a
 * plain vector without any of this bookkeeping.
 */
#include "bots/xc_bot_container.hpp"

#include <algorithm>

namespace VEX {

// With the container's defaults (BF_AT_LEAST, value 1), a group of 0 is filtered out.
bool passes_bot_filter(uint8_t group, uint8_t value, int32_t mode) {
  switch (mode) {
  case BF_AT_MOST:
    return group <= value;
  case BF_EQUAL:
    return group == value;
  case BF_AT_LEAST:
    return group >= value;
  case BF_NOT:
    return group != value;
  default:
    return true;
  }
}

bool XC_BOT_CONTAINER::add(XC_BASE *bot) {
  if (!bot)
    return false;
  bots_.push_back(bot);
  return true;
}

// One walk of the queue. Surviving bots are packed towards the front as the
// walk goes, so deleting many bots in one frame costs one pass, not one
// shift of the queue per bot; the order is exactly that of erasing each
// finished bot in place.
void XC_BOT_CONTAINER::update() {
  // A nested update would pack the queue under the outer walk.
  if (bots_.empty() || walking_ > 0)
    return;
  ++walking_;
  cursor_ = nullptr;
  // previous_ starts at the first bot, so that bot is compared with itself and never counts as an
  // order break.
  previous_ = bots_.front();
  size_t write = 0;
  size_t read = 0;
  bool stopped = false;
  // read runs ahead of write; bots appended by a tick raise size() and are reached in this same
  // walk.
  for (; read < bots_.size() && !stopped; ++read) {
    XC_BASE *bot = bots_[read];
    if (!bot)
      continue;
    cursor_ = bot;
    // A bot of higher priority than the one before it means the queue is out of descending order.
    // The count stops at 255; only whether it is non-zero matters.
    if (previous_ && bot->priority > previous_->priority &&
        order_breaks_ < UINT8_MAX)
      ++order_breaks_;
    bool keep = true;
    if (passes_bot_filter(bot->update_group, update_filter_value,
                          update_filter_mode)) {
      const int32_t answer = bot->message(BM_TICK, 0, 0, 0, 0);
      if (bots_[read] != bot) {
        // Taken out or removed during its own tick: no longer ours.
        keep = false;
        cursor_ = nullptr;
      } else if (answer == BR_FINISHED) {
        delete bot;
        keep = false;
        cursor_ = nullptr;
      } else if (answer == BR_STOP) {
        // The stopping bot is kept; the loop ends after its slot is packed.
        stopped = true;
      }
    }
    // Nulling first stops a bot from sitting in two slots when write < read; when write == read,
    // the slot is refilled at once.
    bots_[read] = nullptr;
    if (keep)
      bots_[write++] = bot;
    // After a deletion the next bot is compared with itself: no order break
    // is counted against a bot that is gone.
    previous_ = cursor_;
  }
  // After BR_STOP, the unwalked tail is moved down unticked, skipping slots emptied during the
  // walk.
  for (; read < bots_.size(); ++read)
    if (bots_[read])
      bots_[write++] = bots_[read];
  bots_.resize(write);
  --walking_;
  // Bots walked earlier in this update may have been taken out since.
  if (has_empty_slots_) {
    bots_.erase(std::remove(bots_.begin(), bots_.end(), nullptr), bots_.end());
    has_empty_slots_ = false;
  }
  // A stopped walk keeps order_breaks_ and any pending sort for the next update that runs to the
  // end.
  if (!stopped && (order_breaks_ != 0 || sort_pending_)) {
    sort_by_priority();
    order_breaks_ = 0;
  }
}

void XC_BOT_CONTAINER::draw() {
  ++walking_;
  // Counts i down from size() - 1 to 0; a bot added during the draw lies behind i and is not drawn
  // in this walk.
  for (size_t i = bots_.size(); i-- > 0;) {
    if (i >= bots_.size())
      continue;
    XC_BASE *bot = bots_[i];
    if (!bot || !passes_bot_filter(bot->draw_group, draw_filter_value,
                                   draw_filter_mode))
      continue;
    if (bot->message(BM_DRAW, 0, 0, 0, 0) == BR_STOP)
      break;
  }
  end_walk();
}

void XC_BOT_CONTAINER::delete_all() {
  // Each slot is nulled before its bot is deleted, so a destructor that searches this container
  // never meets a deleted bot.
  for (size_t i = 0; i < bots_.size(); ++i) {
    XC_BASE *bot = bots_[i];
    bots_[i] = nullptr;
    delete bot;
  }
  clear();
}

void XC_BOT_CONTAINER::clear() {
  // Inside a walk the vector must keep its size, or the walker's index could run past its end; the
  // nulls are erased when the walk ends.
  if (walking_ > 0) {
    std::fill(bots_.begin(), bots_.end(), nullptr);
    has_empty_slots_ = true;
  } else {
    bots_.clear();
  }
  cursor_ = previous_ = nullptr;
}

bool XC_BOT_CONTAINER::matches(const XC_BASE *bot, const char *name,
                               const char *lastname, uint32_t id) const {
  if (name && bot->name != name)
    return false;
  if (lastname && bot->lastname != lastname)
    return false;
  return id == 0 || bot->id == id;
}

int32_t XC_BOT_CONTAINER::send_message(int32_t code, intptr_t a, intptr_t b,
                                       intptr_t c, intptr_t d, const char *name,
                                       const char *lastname, uint32_t id,
                                       uint8_t flag1, uint8_t flag2) {
  if (flag1 || flag2)
    return 0;
  int32_t answer = 0;
  ++walking_;
  for (size_t i = 0; i < bots_.size(); ++i) {
    XC_BASE *bot = bots_[i];
    // Every matching bot is reached and answer is overwritten each time, so BR_STOP and
    // BR_FINISHED have no effect here.
    if (bot && matches(bot, name, lastname, id))
      answer = bot->message(code, a, b, c, d);
  }
  end_walk();
  return answer;
}

int32_t XC_BOT_CONTAINER::send_message_and_reap(int32_t code, intptr_t a,
                                                intptr_t b, intptr_t c,
                                                intptr_t d, const char *name,
                                                const char *lastname,
                                                uint32_t id, uint8_t flag1,
                                                uint8_t flag2) {
  if (flag1 || flag2)
    return 0;
  int32_t reached = 0;
  ++walking_;
  for (size_t i = 0; i < bots_.size(); ++i) {
    XC_BASE *bot = bots_[i];
    if (!bot || !matches(bot, name, lastname, id))
      continue;
    // Counted before the message is sent, so a bot that finishes or is taken out during it still
    // counts.
    ++reached;
    const int32_t answer = bot->message(code, a, b, c, d);
    // The slot no longer holds this bot because it was taken out or removed during its message, so
    // its answer is ignored.
    if (bots_[i] != bot)
      continue;
    if (answer == BR_FINISHED) {
      // Inside this walk the slot is only nulled; end_walk erases it later.
      release_slot(i);
      delete bot;
    } else if (answer == BR_STOP) {
      break;
    }
  }
  end_walk();
  return reached;
}

XC_BASE *XC_BOT_CONTAINER::find_by_id(uint32_t id) const {
  for (XC_BASE *bot : bots_)
    if (bot && bot->id == id)
      return bot;
  return nullptr;
}

XC_BASE *XC_BOT_CONTAINER::find_by_name(const std::string &name) const {
  for (XC_BASE *bot : bots_)
    if (bot && bot->name == name)
      return bot;
  return nullptr;
}

XC_BASE *XC_BOT_CONTAINER::take_out(const std::string &name,
                                    const std::string &lastname, uint32_t id) {
  for (size_t i = 0; i < bots_.size(); ++i) {
    XC_BASE *bot = bots_[i];
    if (!bot || bot->name != name)
      continue;
    if (!lastname.empty() && bot->lastname != lastname)
      continue;
    if (id != 0 && bot->id != id)
      continue;
    release_slot(i);
    bot->flags = 0;
    return bot;
  }
  return nullptr;
}

void XC_BOT_CONTAINER::remove_by_name(const std::string &name, uint32_t id) {
  for (size_t i = 0; i < bots_.size(); ++i) {
    XC_BASE *bot = bots_[i];
    if (bot && bot->name == name && bot->id == id) {
      release_slot(i);
      delete bot;
      return;
    }
  }
}

void XC_BOT_CONTAINER::sort_by_priority() {
  // A reorder during a walk would move bots under the walker's index, so the sort is recorded and
  // run once the outermost walk ends.
  if (walking_ > 0) {
    sort_pending_ = true;
    return;
  }
  sort_pending_ = false;
  // Priorities 1, 3, 1 become 3, 1, 1, and the two 1s keep their queue order.
  std::stable_sort(bots_.begin(), bots_.end(),
                   [](const XC_BASE *x, const XC_BASE *y) {
                     return x->priority > y->priority;
                   });
}

void XC_BOT_CONTAINER::walk() {
  for (XC_BASE *bot : bots_)
    if (bot)
      cursor_ = bot;
}

void XC_BOT_CONTAINER::release_slot(size_t i) {
  // Erasing inside a walk would shift later bots onto indices the walker has already passed;
  // nulling keeps every index in place.
  if (walking_ > 0) {
    bots_[i] = nullptr;
    has_empty_slots_ = true;
  } else {
    bots_.erase(bots_.begin() + std::ptrdiff_t(i));
  }
}

void XC_BOT_CONTAINER::end_walk() {
  // A nested walk returns here; only the walk that brings the count to 0 compacts and sorts.
  if (--walking_ > 0)
    return;
  if (has_empty_slots_) {
    bots_.erase(std::remove(bots_.begin(), bots_.end(), nullptr), bots_.end());
    has_empty_slots_ = false;
  }
  if (sort_pending_)
    sort_by_priority();
}

int32_t update_bot_list(std::vector<XC_BASE *> &list) {
  size_t write = 0;
  // This is the same packing as update: a finished bot is deleted and the next survivor overwrites
  // its slot. Null entries are kept and counted.
  for (size_t read = 0; read < list.size(); ++read) {
    XC_BASE *bot = list[read];
    if (bot && bot->message(BM_TICK, 0, 0, 0, 0) == BR_FINISHED) {
      delete bot;
      continue;
    }
    list[write++] = bot;
  }
  list.resize(write);
  return int32_t(list.size());
}

int32_t send_bot_list(std::vector<XC_BASE *> &list, int32_t code) {
  for (XC_BASE *bot : list)
    if (bot)
      bot->message(code, 0, 0, 0, 0);
  return int32_t(list.size());
}

int32_t signal_bot_list(std::vector<XC_BASE *> &list) {
  return send_bot_list(list, BM_SIGNAL);
}

} // namespace VEX
