// The taking-back rule asked of one piece two ways: imagined, as the click
// and both previews ask it before anything is written (lays_piece), and
// written into the cells it covers, where a read of the level data finds
// it as well (weigh_take_back). The field weighs pieces the first way only,
// and every read on the rule's path must see the piece there as it sees it
// written.
#pragma once

#include <cstdint>
#include <vector>

#include "cell_records.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"

namespace game {
namespace test {

// Every cell as recorded (cell_records), written back from outside the
// field.
inline void write_back(LEVEL_FIELD &field, LEVEL_DATA &data,
                       const std::vector<FIELD_CELL> &records) {
  size_t next = 0;
  for (int32_t x = 0; x < data.grid_width(); ++x)
    for (int32_t y = 0; y < data.grid_height(); ++y)
      data.cell(x, y) = records[next++];
  field.rebuild_open_connections();
}

// The rule's answers for one piece: whether it is taken back.
struct WEIGHED {
  bool imagined = false;
  bool written = false;
  VEX::XS_POINT cell; // part 0's
};

// The piece held at the pointer the field's host reports, where it fits
// (can_place). The cells are as they were afterwards.
inline WEIGHED weigh_two_ways(LEVEL_FIELD &field, LEVEL_DATA &data,
                              const PIPE_PIECE &piece, VEX::XS_POINT pointer) {
  WEIGHED weighed;
  weighed.imagined = !field.lays_piece(&piece, pointer.x, pointer.y);
  const VEX::XS_VECTOR2 under = field.cell_at_point(pointer.x, pointer.y);
  const int32_t type = piece.type(), angle = piece.angle();
  const VEX::XS_VECTOR2 first =
      field.two_cell_anchor(type, angle, int32_t(under.x), int32_t(under.y));
  std::vector<VEX::XS_POINT> cells = {{int32_t(first.x), int32_t(first.y)}};
  if (two_cell_pipe_parts(type) == 2) {
    const VEX::XS_VECTOR2 second =
        two_cell_pipe_part_cell(type, angle, 0, cells[0].x, cells[0].y, 1);
    cells.push_back({int32_t(second.x), int32_t(second.y)});
  }
  const std::vector<FIELD_CELL> before = cell_records(data);
  for (size_t part = 0; part < cells.size(); ++part)
    data.cell(cells[part].x, cells[part].y)
        .lay_pipe(type, angle, int32_t(part));
  field.rebuild_open_connections();
  weighed.written = field.weigh_take_back(cells[0]);
  weighed.cell = cells[0];
  write_back(field, data, before);
  return weighed;
}

} // namespace test
} // namespace game
