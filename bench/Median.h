#pragma once
// The figure the benchmarks print of their rounds.

#include <QList>

#include <algorithm>

// The median of the rounds (the upper middle one of an even count), 0 for none.
inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}
