#pragma once

#include <algorithm>
#include <sched.h>
#include <thread>
#include <utility>
#include <vector>

// Work on a million rows that splits into independent ranges runs one range per core, so a
// query that only reads the list uses both cores instead of one.

// The cores this process may run on (its affinity), which may be fewer than the machine has.
inline size_t usableCores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return size_t(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// How many parts a job of this many items takes: one per core, none so small that starting a
// thread costs more than it saves.
inline size_t partsFor(size_t items)
{
    constexpr size_t minItemsPerPart = 50'000;
    return std::clamp(items / minItemsPerPart, size_t(1), usableCores());
}

// The range [first, last) of items that part i of parts takes.
inline std::pair<size_t, size_t> partRange(size_t items, size_t i, size_t parts)
{
    return {items * i / parts, items * (i + 1) / parts};
}

// Runs part(i) for every i below parts, the first on the calling thread; returns when all
// have ended.
template <typename Part> void runParts(size_t parts, Part part)
{
    std::vector<std::jthread> others;
    others.reserve(parts - 1);
    for (size_t i = 1; i < parts; ++i)
        others.emplace_back([&part, i] { part(i); });
    part(0);
}
