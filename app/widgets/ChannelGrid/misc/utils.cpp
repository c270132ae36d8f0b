#include "widgets/ChannelGrid/misc/utils.h"

#include <algorithm>

namespace kestova {

IndexSet intSetFromRange(int a, int b)
{
    IndexSet out;
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    for (int i = lo; i <= hi; ++i) {
        out.insert(out.end(), i);
        if (i == hi) // keeps INT_MAX from wrapping
            break;
    }
    return out;
}

QString formatIndexSet(const IndexSet &set)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (int i : set) {
        if (!first)
            out += QStringLiteral(", ");
        out += QString::number(i);
        first = false;
    }
    out += QLatin1Char('}');
    return out;
}

} // namespace kestova
