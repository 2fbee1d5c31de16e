// The layers drawn between the ground and the pipe rims that this renderer
// does not draw yet: the wall shadows, the side walls, the walls auto-tiled
// from the obstacle-3 pieces, the other obstacles and the water inside the
// pipes. They keep their places in the frame order of draw().
#include "game/field_view/field_renderer.hpp"

namespace game {

void FIELD_RENDERER::draw_obstacle_shadows() {}

void FIELD_RENDERER::draw_side_walls() {}

void FIELD_RENDERER::draw_walls(int32_t, int32_t) {}

void FIELD_RENDERER::draw_obstacles(int32_t, int32_t) {}

void FIELD_RENDERER::draw_water() {}

} // namespace game
