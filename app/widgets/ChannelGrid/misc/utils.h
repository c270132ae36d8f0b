#pragma once

#include <QString>
#include <set>

namespace kestova {

// Cell indexes of the drag-select grid, kept in ascending order.
using IndexSet = std::set<int>;

// The integers from min(a, b) to max(a, b), both included.
IndexSet intSetFromRange(int a, int b);

// "{1, 2, 3}", the way the grid's records print a set.
QString formatIndexSet(const IndexSet &set);

} // namespace kestova
