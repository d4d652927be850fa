#pragma once

// What a screen reader finds in the chart of the radical map: one button
// per key, named by its letter, its radicals and what the colouring shows
// of it, focused as the keyboard walks the keys and pressed as Enter does.
namespace MapAccessible {

// Gives RadicalMapView its accessible interface; the first call does it.
void install();

} // namespace MapAccessible
