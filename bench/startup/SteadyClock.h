#pragma once
// The clock the benchmarks, the probe plugin and the bare window share
// across processes: the steady clock, in ns.

#include <QtGlobal>

#include <ctime>

inline qint64 steadyNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
