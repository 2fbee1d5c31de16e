// A drawing object that draws nothing: it keeps the origin, so cell centres
// are right, and the last hovered cell and open-connection map, so tests can
// see what the field handed over.
#pragma once

#include "game/field/field_view.hpp"

namespace game {

class NULL_FIELD_VIEW : public FIELD_VIEW {
public:
  void set_origin(float x, float y) override { origin_ = CELL_XY(x, y); }
  CELL_XY cell_centre(int32_t x, int32_t y) const override;
  void set_hovered_cell(float x, float y) override { hovered_ = CELL_XY(x, y); }
  void set_open_connections(const OPEN_CONNECTION_MAP &map) override {
    connections_ = map;
  }

  CELL_XY origin() const { return origin_; }
  CELL_XY hovered_cell() const { return hovered_; }
  const OPEN_CONNECTION_MAP &open_connections() const { return connections_; }

private:
  CELL_XY origin_;
  CELL_XY hovered_;
  OPEN_CONNECTION_MAP connections_;
};

} // namespace game
