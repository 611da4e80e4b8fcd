#pragma once
// The spray can: a press starts a 100 ms timer on the canvas, each tick
// sprays one dab at the pointer, the release stops the timer and makes the
// ticks' undo records one step. Every dab seeds the generator with the
// calendar second, so the ticks of one second repeat the same dots.

#include "canvas/tool_context.h"

namespace spray {

constexpr int TIMER_ID = 173;

// The timer runs (once, whichever button pressed first) and the canvas
// captures; the dabs take this colour.
void start(const ToolContext& tools, gdi::ColorRef color);
// The release: the timer stops, the capture goes, the dabs' records close
// as one step. Nothing without a timer.
void stop(const ToolContext& tools);
void stopTimer(const ToolContext& tools);
// One dab at the pointer. A dab that lands wholly outside the edit area,
// or puts no dot down, records nothing.
void tick(const ToolContext& tools);

}  // namespace spray
