#pragma once

class RadicalMapLayout;

// Walking the keys of a map from the keyboard, as they lie on the chart.
namespace KeyNavigation {

enum class Move { Left, Right, Up, Down, RowStart, RowEnd };

// The key that move leads to from key; key itself where the move would
// leave the map. Up and down go to the nearest key of the row above or
// below. Between two equally near keys the rows' stagger decides, down to
// the right and up to the left, so that down and up again come back.
int step(const RadicalMapLayout &layout, int key, Move move);

// Where the keyboard starts on a map: its first key, or -1 when it has none.
int first(const RadicalMapLayout &layout);

} // namespace KeyNavigation
