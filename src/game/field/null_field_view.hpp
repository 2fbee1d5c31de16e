// A drawing object that draws nothing: it keeps the origin, so cell centres
// are right, and the last hovered cell, open-connection map, pump marks and
// water switch,
// so tests can see what the field handed over.
#pragma once

#include "game/field/field_view.hpp"

namespace game {

class NULL_FIELD_VIEW : public FIELD_VIEW {
public:
  void set_origin(float x, float y) override {
    origin_ = VEX::XS_VECTOR2(x, y);
  }
  VEX::XS_VECTOR2 cell_centre(int32_t x, int32_t y) const override;
  void set_hovered_cell(float x, float y) override {
    hovered_ = VEX::XS_VECTOR2(x, y);
  }
  void set_open_connections(const OPEN_CONNECTION_MAP &map) override {
    connections_ = map;
  }
  void set_pump_marks(const OPEN_CONNECTION_MAP &marks) override {
    pumpMarks_ = marks;
  }
  void set_water_visible(bool visible) override { waterVisible_ = visible; }
  // The restarted level starts dry.
  void restart() override { waterVisible_ = false; }

  VEX::XS_VECTOR2 origin() const { return origin_; }
  VEX::XS_VECTOR2 hovered_cell() const { return hovered_; }
  const OPEN_CONNECTION_MAP &open_connections() const { return connections_; }
  const OPEN_CONNECTION_MAP &pump_marks() const { return pumpMarks_; }
  bool is_water_visible() const { return waterVisible_; }

private:
  VEX::XS_VECTOR2 origin_;
  VEX::XS_VECTOR2 hovered_;
  OPEN_CONNECTION_MAP connections_;
  OPEN_CONNECTION_MAP pumpMarks_;
  bool waterVisible_ = false;
};

} // namespace game
