/*
 * Tests PIPE_NETWORK on small hand-built grids, reaching it through LEVEL_FIELD after setup. The
 * tests often change cells of data after setup, and the network's next answers follow those
 * changes. The cases cover how links form around a ring, what counts as an open end, noticing
 * equipment, per-graph facts, a level with no start, the order and lifetime of the discovery
 * record, numbering of graphs, one-by-one reports of equipment joins, and a 512 x 512 grid.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>
#include <vector>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"

namespace game {
namespace {

using test::put_block;
using test::put_obstacle;
using test::put_pipe;

// Returns the recorded cells in discovery order, counting from index 1.
std::vector<VEX::XS_POINT> recorded_cells(const PIPE_NETWORK &network) {
  std::vector<VEX::XS_POINT> cells;
  for (int32_t i = 1; i <= network.start_network_size(); ++i)
    cells.emplace_back(network.discovered_node(i)->x,
                       network.discovered_node(i)->y);
  return cells;
}

// Each join is counted from both of its ends. The check also requires every link to have its
// mirror link back, and to lead to the neighbouring cell on that side.
int32_t link_count(const PIPE_NETWORK &network) {
  int32_t links = 0;
  for (int32_t i = 1; i <= network.start_network_size(); ++i) {
    const PIPE_NODE *node = network.discovered_node(i);
    for (int32_t side = 0; side < 4; ++side) {
      if (!node->links[side])
        continue;
      ++links;
      EXPECT_EQ(node->links[side]->links[opposite_side(side)], node);
      const VEX::XS_POINT next = neighbour_cell(node->x, node->y, side);
      EXPECT_EQ(VEX::XS_POINT(node->links[side]->x, node->links[side]->y),
                next);
    }
  }
  return links;
}

// Four bends around a square, the start in the top-left one.
void put_ring(LEVEL_DATA &data, int32_t x, int32_t y) {
  // Bend type 4 opens up and left at 0, so it opens down and right at 180, down and left at 270,
  // and up and right at 90.
  put_pipe(data, x, y, 4, 180);
  put_pipe(data, x + 1, y, 4, 270);
  put_pipe(data, x, y + 1, 4, 90);
  put_pipe(data, x + 1, y + 1, 4, 0);
}

// The fill goes right to (2, 1), down to (2, 2) and left to (1, 2), whose upward side finds (1, 1)
// already built. That closes the ring with two link ends and no fifth node. In the dump each
// linked cell appears with 1 added to x and to y, so the right link of (1, 1) to (2, 1) reads x=3,
// y=2.
TEST(PipeNetwork, RingLinksTwiceInsteadOfMakingANode) {
  LEVEL_DATA data = test::make_level(4, 4);
  put_ring(data, 1, 1);
  data.cell(1, 1).isStarting = true;
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();

  ASSERT_TRUE(network.build_start_network());
  EXPECT_EQ(recorded_cells(network),
            (std::vector<VEX::XS_POINT>{{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
  EXPECT_EQ(link_count(network), 8);
  std::ostringstream out;
  network.dump_links(1, out);
  // (1, 1) links right and down, (2, 1) down and left, (2, 2) up and left,
  // (1, 2) up and right, in the order the fill made them.
  EXPECT_EQ(out.str(), "   links[1].x=3  links[1].y=2\n"
                       "   links[2].x=2  links[2].y=3\n"
                       "   links[2].x=3  links[2].y=3\n"
                       "   links[3].x=2  links[3].y=2\n"
                       "   links[0].x=3  links[0].y=2\n"
                       "   links[3].x=2  links[3].y=3\n"
                       "   links[0].x=2  links[0].y=2\n"
                       "   links[1].x=3  links[1].y=3\n");
  // Graph 2 does not exist and graph 0 is never valid, so neither one prints anything.
  std::ostringstream none;
  network.dump_links(2, none);
  network.dump_links(0, none);
  EXPECT_TRUE(none.str().empty());
  EXPECT_EQ(network.open_end_count(1), 0);
  EXPECT_FALSE(network.touches_equipment());
  // is_closed rebuilds from another cell of the ring and reaches the same answer.
  EXPECT_TRUE(network.is_closed(2, 2));
  EXPECT_TRUE(network.is_closed_with_start(2, 2));

  // (2, 2) now opens right onto empty (3, 2), which is one end. (1, 2) still opens into (2, 2),
  // but that cell is a pipe, not empty, so it does not count.
  data.cell(2, 2).pipeAngle = 90; // up and right: a leak to the right
  EXPECT_FALSE(network.is_closed(1, 1));
  EXPECT_EQ(network.open_end_count(1), 1);
  // Now (2, 1) opens down into the empty cell and (1, 2) opens right into it, giving two ends.
  data.cell(2, 2) = FIELD_CELL(); // two bends now open into one empty cell
  EXPECT_FALSE(network.is_closed(1, 1));
  EXPECT_EQ(network.open_end_count(1), 2);
}

// The end piece at angle 0 opens left. Only an empty cell on the grid counts as an end; the grid
// edge and an obstacle do not.
TEST(PipeNetwork, OpenEndsFaceOnlyEmptyCellsOfTheGrid) {
  struct CASE {
    const char *name;
    int32_t x;
    bool obstacle;
    int32_t ends;
  };
  const CASE cases[] = {{"towards an empty cell", 2, false, 1},
                        {"towards the edge", 0, false, 0},
                        {"towards an obstacle", 2, true, 0}};
  for (const CASE &c : cases) {
    LEVEL_DATA data = test::make_level(4, 4);
    put_pipe(data, c.x, 2, 1); // end piece opening left
    if (c.obstacle)
      put_obstacle(data, c.x - 1, 2);
    LEVEL_FIELD field;
    field.setup(data);
    EXPECT_EQ(field.network()->is_closed(c.x, 2), c.ends == 0) << c.name;
    EXPECT_EQ(field.network()->open_end_count(1), c.ends) << c.name;
    // is_closed builds only graph 1, so graph 2 does not exist.
    EXPECT_EQ(field.network()->open_end_count(2), 0) << c.name;
  }
}

// (1, 1) opens right and (3, 1) opens left into the same empty (2, 1), while the straight at (2,
// 2) joins the lower bends.
TEST(PipeNetwork, TwoOpeningsIntoOneEmptyCellCountTwice) {
  LEVEL_DATA data = test::make_level(5, 4);
  put_pipe(data, 1, 1, 4, 180); // right, down
  put_pipe(data, 3, 1, 4, 270); // down, left
  put_pipe(data, 1, 2, 4, 90);  // up, right
  put_pipe(data, 2, 2, 5);
  put_pipe(data, 3, 2, 4, 0); // up, left
  LEVEL_FIELD field;
  field.setup(data);
  EXPECT_FALSE(field.network()->is_closed(2, 2));
  EXPECT_EQ(field.network()->open_end_count(1), 2);
}

// Both sides of (1, 1) next to the block belong to the equipment. Its open side faces the
// obstacle, so the graph is closed, and the equipment on its right is noticed with no link made.
TEST(PipeNetwork, EquipmentBesideAGraphIsNoticedWithoutAJoin) {
  LEVEL_DATA data = test::make_level(5, 4);
  put_block(data, 2, 2, CELL_PIPE, 16); // (2..3, 1..2)
  put_pipe(data, 1, 1, 1);              // opens left, away from it
  put_obstacle(data, 0, 1);
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  EXPECT_TRUE(network.is_closed(1, 1));
  EXPECT_TRUE(network.touches_equipment());
  EXPECT_EQ(network.first_node(1)->links[SIDE_RIGHT], nullptr);

  // The joined equipment cells are not counted as open ends, so the graph stays closed.
  data.cell(1, 1).pipeAngle = 180; // opens right, into the equipment
  EXPECT_TRUE(network.is_closed(1, 1));
  EXPECT_TRUE(network.touches_equipment());
  EXPECT_NE(network.first_node(1)->links[SIDE_RIGHT], nullptr);

  // With the obstacle gone, the left opening faces an empty cell.
  data.cell(0, 1) = FIELD_CELL();
  data.cell(1, 1).pipeAngle = 0;
  EXPECT_FALSE(network.is_closed(1, 1));
  EXPECT_TRUE(network.touches_equipment());
  // The lone empty node has no neighbours that are equipment, so the flag drops.
  EXPECT_TRUE(network.is_closed(0, 0)); // an empty cell: one lone node
  EXPECT_FALSE(network.touches_equipment());
}

// What the taking-back rule weighs of a graph is that graph's own, asked in
// any order, and asking it leaves open_end_count's flag as it was.
TEST(PipeNetwork, EachGraphsFactsAreItsOwnInAnyOrder) {
  // (0, 1) and (1, 1) open right onto empty (2, 1). (3, 3) opens left onto empty (2, 3) and sits
  // beside the block at (4, 3).
  LEVEL_DATA data = test::make_level(6, 4);
  put_pipe(data, 0, 1, 1, 180).isStarting = true; // opens right
  put_pipe(data, 1, 1, 5);                        // into (2, 1)
  put_block(data, 4, 3, CELL_PIPE, 15);           // (4..5, 2..3)
  put_pipe(data, 3, 3, 1).isFinal = true;         // opens left, beside it
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  const auto facts = [&](int32_t graph) {
    const PIPE_NETWORK::GRAPH_FACTS f = network.facts_of(graph);
    return std::make_tuple(f.openEnds, f.touchesEquipment, f.holdsStart,
                           f.holdsFinal);
  };
  const auto none = std::make_tuple(0, false, false, false);
  network.clear_graphs(); // the field's set-up asked its own questions
  // fill_from returns the number of the graph it made, in the order the graphs are made.
  ASSERT_EQ(network.fill_from(3, 3), 1);
  ASSERT_EQ(network.fill_from(0, 1), 2);
  ASSERT_EQ(network.fill_from(0, 3), 3); // an empty cell: one lone node
  EXPECT_EQ(network.open_end_count(1), 1);
  EXPECT_TRUE(network.touches_equipment());
  // The facts belong to each graph: graph 2 has one end and the start, and graph 1 has one end,
  // the equipment and the final. Graph 3, the empty cell, and graph 4, which does not exist, have
  // none.
  EXPECT_EQ(facts(2), std::make_tuple(1, false, true, false));
  EXPECT_EQ(facts(1), std::make_tuple(1, true, false, true));
  EXPECT_EQ(facts(3), none);
  EXPECT_EQ(facts(4), none);
  // Asking for facts left the flag as the count of graph 1 set it.
  EXPECT_TRUE(network.touches_equipment());
  // Graph 2 is not next to any equipment, so its count clears the flag.
  EXPECT_EQ(network.open_end_count(2), 1);
  EXPECT_FALSE(network.touches_equipment());
}

TEST(PipeNetwork, WithoutAStartNothingIsJoined) {
  LEVEL_DATA data = test::make_level(4, 4);
  put_ring(data, 0, 0);
  data.cell(1, 1).isFinal = true;
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  EXPECT_EQ(network.start_cell(), VEX::XS_POINT(-1, -1));
  EXPECT_EQ(network.final_cell(), VEX::XS_POINT(1, 1));
  // This graph is discarded by the failed build_start_network, which clears all graphs first.
  network.fill_from(0, 0);
  EXPECT_FALSE(network.build_start_network());
  EXPECT_EQ(network.graph_count(), 0);
  EXPECT_EQ(network.start_network_size(), 0);
  EXPECT_FALSE(network.is_start_joined_to_final());
  EXPECT_FALSE(network.is_closed_with_start(0, 0));

  network.build_all_networks(); // graph 1 is the lone cell (-1, -1)
  EXPECT_EQ(network.graph_count(), 2);
  // Cells outside the grid belong to no graph, even the lone node built there.
  EXPECT_FALSE(network.graph_contains(1, -1, -1));
  EXPECT_TRUE(network.graph_contains(2, 1, 1));
  EXPECT_FALSE(network.is_start_joined_to_final());
}

// Type 2 at angle 0 opens up, right and down, and the obstacle blocks the right side. Sides are
// tried up before down, so the whole upper branch is recorded before the lower one: 6 nodes with 5
// joins give 10 link ends.
TEST(PipeNetwork, RecordsATJunctionBranchByBranch) {
  LEVEL_DATA data = test::make_level(5, 6);
  put_pipe(data, 2, 3, 2).isStarting = true; // up, right, down
  put_obstacle(data, 3, 3);
  put_pipe(data, 2, 2, 5, 90);
  put_pipe(data, 2, 1, 5, 90);
  put_pipe(data, 2, 0, 1, 270); // opens down
  put_pipe(data, 2, 4, 5, 90);
  put_pipe(data, 2, 5, 1, 90).isFinal = true; // opens up
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  ASSERT_TRUE(network.build_start_network());
  EXPECT_EQ(recorded_cells(network),
            (std::vector<VEX::XS_POINT>{
                {2, 3}, {2, 2}, {2, 1}, {2, 0}, {2, 4}, {2, 5}}));
  EXPECT_EQ(link_count(network), 10);
  // Indices outside 1 to the record size give null.
  EXPECT_EQ(network.discovered_node(0), nullptr);
  EXPECT_EQ(network.discovered_node(7), nullptr);
  EXPECT_TRUE(network.is_start_joined_to_final());
  EXPECT_TRUE(network.is_closed_with_start(2, 0));
}

// is_closed, build_all_networks, fill_from and clear_graphs all leave the record, its node
// pointers and their ids and links unchanged.
TEST(PipeNetwork, RecordSurvivesRebuildsOfTheGraphs) {
  LEVEL_DATA data = test::make_level(6, 4);
  put_pipe(data, 0, 1, 1, 180).isStarting = true; // opens right
  put_pipe(data, 1, 1, 5);
  put_pipe(data, 2, 1, 1); // opens left
  put_ring(data, 4, 0);
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  ASSERT_TRUE(network.build_start_network());
  const PIPE_NODE *start = network.discovered_node(1);
  const int32_t startId = start->id;

  for (int round = 0; round < 3; ++round) {
    // The ring at (4, 0) is closed, and the start line is closed as well, since both of its ends
    // are end pieces.
    EXPECT_TRUE(network.is_closed(4, 0));
    network.build_all_networks();
    // The start line and the ring make two graphs.
    EXPECT_EQ(network.graph_count(), 2);
    network.fill_from(1, 1);
    EXPECT_TRUE(network.is_closed_with_start(2, 1));
    network.clear_graphs();
  }
  EXPECT_EQ(network.start_network_size(), 3);
  EXPECT_EQ(network.discovered_node(1), start);
  EXPECT_EQ(start->id, startId);
  EXPECT_EQ(start->x, 0);
  ASSERT_NE(start->links[SIDE_RIGHT], nullptr);
  EXPECT_EQ(start->links[SIDE_RIGHT], network.discovered_node(2));
  EXPECT_EQ(network.discovered_node(2)->links[SIDE_RIGHT],
            network.discovered_node(3));
  // Node ids only grow.
  network.fill_from(4, 0);
  // The new graph's first node gets an id above every recorded one.
  EXPECT_GT(network.first_node(1)->id, network.discovered_node(3)->id);

  // The next recording replaces the record.
  data.cell(2, 1) = FIELD_CELL();
  // With (2, 1) cleared the start line has only 2 nodes, and the new recording replaces the old
  // one.
  ASSERT_TRUE(network.build_start_network());
  EXPECT_EQ(network.start_network_size(), 2);
  network.clear_discovery_order();
  EXPECT_EQ(network.start_network_size(), 0);
  // clear_discovery_order empties only the record and leaves the graphs in place.
  EXPECT_TRUE(network.graph_contains(1, 1, 1)); // graph 1 still holds them
  EXPECT_EQ(network.first_node(1)->links[SIDE_RIGHT]->x, 1);
}

// The start at (0, 0) opens right and the final at (1, 0) opens left, so they join. Graphs are
// numbered in column order: the start line, then the ring from (3, 3), then the straight at (6,
// 1), whose two ends both face empty cells.
TEST(PipeNetwork, BuildsEveryNetworkAndTellsStartFromFinal) {
  LEVEL_DATA data = test::make_level(8, 6);
  put_pipe(data, 0, 0, 1, 180).isStarting = true;
  put_pipe(data, 1, 0, 1).isFinal = true;
  put_ring(data, 3, 3);
  put_pipe(data, 6, 1, 5);
  put_block(data, 6, 5, CELL_PIPE, 17); // equipment starts no graph
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  network.build_all_networks();
  EXPECT_EQ(network.graph_count(), 3);
  EXPECT_TRUE(network.is_start_joined_to_final());
  EXPECT_TRUE(network.graph_contains(2, 4, 4));
  EXPECT_EQ(network.first_node(2)->x, 3);
  EXPECT_TRUE(network.graph_contains(3, 6, 1));
  EXPECT_FALSE(network.graph_contains(4, 6, 1));
  EXPECT_FALSE(network.graph_contains(0, 0, 0));
  EXPECT_FALSE(network.graph_contains(1, 6, 5));
  EXPECT_EQ(network.open_end_count(3), 2);
  EXPECT_EQ(network.open_end_count(9), 0);
  EXPECT_EQ(network.first_node(4), nullptr);

  // The visited set lasts across find_cell calls until clear_visited. The failed search below
  // visits every node, so the search after it cannot find (4, 4) until the set is cleared.
  network.clear_visited();
  ASSERT_TRUE(network.find_cell(network.first_node(2), 4, 4));
  EXPECT_EQ(network.last_found()->x, 4);
  network.clear_visited();
  EXPECT_FALSE(network.find_cell(network.first_node(2), 0, 0));
  EXPECT_FALSE(network.find_cell(network.first_node(2), 4, 4)); // all visited
  network.clear_visited();
  EXPECT_TRUE(network.find_cell(network.first_node(2), 4, 4));

  // The final at 90 opens up, away from the start, so it becomes a graph of its own. Column order
  // numbers it 2, before the ring.
  data.cell(1, 0).pipeAngle = 90; // final turned away: a graph of its own
  network.build_all_networks();
  EXPECT_EQ(network.graph_count(), 4);
  EXPECT_TRUE(network.graph_contains(2, 1, 0));
  EXPECT_FALSE(network.is_start_joined_to_final());
}

// Start at the left, a cross at (2, 2) that the test lays and lifts, with
// equipment A above it and B below it.
class EquipmentTest : public ::testing::Test {
protected:
  // The cell (2, 2) is left empty between block A, type 15 over (2..3, 0..1), and block B, type 16
  // over (2..3, 3..4).
  void SetUp() override {
    data = test::make_level(8, 6);
    put_pipe(data, 0, 2, 1, 180).isStarting = true;
    put_pipe(data, 1, 2, 5);
    put_block(data, 2, 1, CELL_PIPE, 15); // (2..3, 0..1)
    put_block(data, 2, 4, CELL_PIPE, 16); // (2..3, 3..4)
    field.setup(data);
  }
  // Reads the equipmentActive flag from the shared data.
  bool active(int32_t x, int32_t y) { return data.cell(x, y).equipmentActive; }

  LEVEL_DATA data;
  LEVEL_FIELD field;
};

TEST_F(EquipmentTest, ReportsOneNewlyJoinedPipePerCall) {
  PIPE_NETWORK &network = *field.network();
  // Equipment is listed in the order it was set up, and parts[0] is the cell passed to put_block.
  ASSERT_EQ(network.equipment().size(), 2u);
  EXPECT_EQ(network.equipment()[0].parts[0], VEX::XS_POINT(2, 1));
  EXPECT_EQ(network.equipment()[0].parts[2], VEX::XS_POINT(3, 0));
  EXPECT_EQ(network.update_equipment(), 0);

  // The cross opens on all four sides, so it joins the line to both blocks at once.
  put_pipe(data, 2, 2, 3);
  // Each call reports at most one newly joined piece, taking A before B. The call after the last
  // report returns 0 and clears the first-join flag.
  EXPECT_EQ(network.update_equipment(), 3);
  EXPECT_TRUE(network.is_equipment_reached());
  EXPECT_TRUE(active(3, 0));
  EXPECT_FALSE(active(3, 4));
  EXPECT_EQ(network.update_equipment(), 4);
  EXPECT_TRUE(network.is_equipment_reached());
  EXPECT_EQ(network.update_equipment(), 0);
  EXPECT_FALSE(network.is_equipment_reached());
  // The record is fresh after every call on a level with equipment.
  EXPECT_EQ(network.start_network_size(), 11);

  // Cut off: the flags go and the animation stops.
  for (int32_t x = 2; x <= 3; ++x)
    for (int32_t y = 0; y <= 1; ++y)
      data.cell(x, y).activeFrame = 1;
  // Cutting the line clears every active flag and resets the frame to 0, while equipmentJoinedOnce
  // remains set.
  data.cell(2, 2) = FIELD_CELL();
  EXPECT_EQ(network.update_equipment(), 0);
  for (int32_t x = 2; x <= 3; ++x) {
    for (int32_t y = 0; y <= 1; ++y) {
      EXPECT_FALSE(active(x, y));
      EXPECT_TRUE(data.cell(x, y).equipmentJoinedOnce);
      EXPECT_EQ(data.cell(x, y).activeFrame, 0);
    }
  }
  EXPECT_FALSE(active(2, 3));

  // Joined again: reported again, but not as a first join.
  put_pipe(data, 2, 2, 3);
  // A join is reported again, but is_equipment_reached stays false because both blocks have been
  // joined before.
  EXPECT_EQ(network.update_equipment(), 3);
  EXPECT_FALSE(network.is_equipment_reached());
  EXPECT_EQ(network.update_equipment(), 4);
  EXPECT_FALSE(network.is_equipment_reached());
}

TEST_F(EquipmentTest, PipesThatDoNotOpenTowardsEquipmentDoNotJoinIt) {
  // The straight at angle 0 opens only left and right, never towards either block.
  put_pipe(data, 2, 2, 5); // straight across, closed up and down
  EXPECT_EQ(field.network()->update_equipment(), 0);
  EXPECT_FALSE(active(2, 1));
}

// The serpentine makes a single path through all 262144 cells, so the fill must reach that depth.
// The last recorded node is the final cell, and the path has no open end.
TEST(PipeNetwork, LargestGridFillsWithoutRecursion) {
  LEVEL_DATA data = test::make_level(512, 512);
  test::put_serpentine(data);
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  ASSERT_TRUE(network.build_start_network());
  EXPECT_EQ(network.start_network_size(), 512 * 512);
  const PIPE_NODE *last = network.discovered_node(512 * 512);
  EXPECT_EQ(VEX::XS_POINT(last->x, last->y), network.final_cell());
  EXPECT_EQ(network.open_end_count(1), 0);
  network.build_all_networks();
  EXPECT_EQ(network.graph_count(), 1);
  EXPECT_TRUE(network.is_start_joined_to_final());
  EXPECT_TRUE(network.graph_contains(1, 300, 300));
  EXPECT_TRUE(network.is_closed(511, 511));
}

} // namespace
} // namespace game
