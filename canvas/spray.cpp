/*
 * Runs a spray as a series of timer ticks, each painting into the edit surface and committing only
 * what it touched. sprayTimerId, zero while idle, is what start, stop and stopTimer go by.
 */
#include "canvas/spray.h"

#include "canvas/spray_pattern.h"
#include "canvas/tool_sizes.h"

namespace {

constexpr int PERIOD_MS = 100;

}  // namespace

namespace spray {

void start(const ToolContext& tools, gdi::ColorRef color) {
    EditorState& s = tools.state;
    s.closeStroke();
    // A nonzero id means the timer already runs, so a second press starts no other.
    if (s.sprayTimerId == 0 && tools.host.startTimer(TIMER_ID, PERIOD_MS)) s.sprayTimerId = TIMER_ID;
    s.sprayColor = color;
    tools.host.captureMouse();
}

void stop(const ToolContext& tools) {
    if (tools.state.sprayTimerId == 0) return;
    stopTimer(tools);
    tools.host.releaseMouse();
    tools.state.closeStroke();
}

void stopTimer(const ToolContext& tools) {
    EditorState& s = tools.state;
    if (s.sprayTimerId != 0) tools.host.stopTimer(s.sprayTimerId);
    s.sprayTimerId = 0;
}

void tick(const ToolContext& tools) {
    const EditorState& s = tools.state;
    if (!s.editBitmap) return;
    const gdi::Point p = tools.host.pointerImagePoint();
    // Integer halving rounds down: a size of 9 would give radius 4.
    const int r = sizeAt(SPRAY_SIZES, s.spraySizeIndex) / 2;
    gdi::DC dc(s.editBitmap.get());
    sprayDab(dc, p.x, p.y, r, s.sprayColor);
    tools.commitStamp(dc.touched());
}

}  // namespace spray
