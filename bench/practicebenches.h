#pragma once

// The steps of practice whose speed the user feels, each measured on a fresh
// library in a temporary working folder. They print their figures and never
// fail on them.
namespace PracticeBenches {

// One key press, from the event filter until the next picture is painted.
void judging(int setSize);

// The settings write alone, with a collection of 1,000 entries.
void settingsWrite();

// Choosing a set: listing, sorting, shuffling and the first picture.
void loading(int setSize);

// One step of dragging the window, with its settings write.
void dragging();

// Choosing another library: its settings write, its sets, its first set
// loaded and painted.
void librarySwitch(int libraryRadicals);

// A character set of 3,500 entries: choosing it, and each key of a code to
// the next paint.
void characters();

} // namespace PracticeBenches
