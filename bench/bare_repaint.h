#pragma once
// The floor that Qt itself sets under the workloads that run the whole
// program: a plain widget that shows a ready image and does nothing else,
// asked to repaint one small rectangle per step, with the same queue runs
// after each step as the program gets. What a workload spends above it is
// the program's own.

#include <QRect>
#include <vector>

namespace bench {

// The median over reps of the time for one pass over `rects` on a widget of
// `size`, each rectangle repainted and the queue run until idle.
double bareRepaintMs(int reps, QSize size, const std::vector<QRect>& rects);

}  // namespace bench
