/*
 * Maps boxes to ranges of square cells and keeps entry numbers in the hashed buckets of those
 * cells, or on the oversized list. Insert and Remove walk the same span in the same way, so an
 * entry must be removed with the span it was inserted with.
 */
#include "engine/physics/UniformGrid.h"

#include "engine/core/Numbers.h"

#include <algorithm>

namespace engine {
namespace {

// Erases a single copy, since cells of one span that share a bucket each put the entry there and
// Remove calls this once per cell. The last element fills the gap, so order is not kept.
void EraseOne(std::vector<std::uint32_t>& list, std::uint32_t entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
}

}  // namespace

UniformGrid::UniformGrid(float size) : cellSize(size > 0.0f && std::isfinite(size) ? size : 1.0f) {
    // Room for a few entries in every bucket up front, so that colliders wandering into buckets
    // they never visited rarely allocate.
    for (auto& bucket : buckets) bucket.reserve(kReservedPerBucket);
}

int UniformGrid::CellOf(float coordinate) const {
    // Floor keeps cells even across zero: with cells of 2, -0.5 falls in cell -1 and 0.5 in cell
    // 0.
    return SaturatingCast<int>(std::floor(coordinate / cellSize));
}

std::size_t UniformGrid::Bucket(int x, int y) {
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    return ((ux * 73856093u) ^ (uy * 19349663u)) % kBucketCount;
}

UniformGrid::Span UniformGrid::SpanOf(const Aabb& box) const {
    Span span{CellOf(box.min.x), CellOf(box.min.y), CellOf(box.max.x), CellOf(box.max.y)};
    const long cells = (static_cast<long>(span.maxX) - span.minX + 1) *
                       (static_cast<long>(span.maxY) - span.minY + 1);
    // A span of 8 by 8 cells is still filed in buckets, while 9 by 8 makes 72 and goes on the
    // shared list; an inverted box whose count is not positive goes there too.
    span.oversized = cells > kMaxCellsPerEntry || cells <= 0;
    return span;
}

void UniformGrid::Insert(std::uint32_t entry, const Span& span) {
    if (span.oversized) {
        oversized.push_back(entry);
        return;
    }
    for (int y = span.minY; y <= span.maxY; ++y)
        for (int x = span.minX; x <= span.maxX; ++x) buckets[Bucket(x, y)].push_back(entry);
}

void UniformGrid::Remove(std::uint32_t entry, const Span& span) {
    if (span.oversized) {
        EraseOne(oversized, entry);
        return;
    }
    for (int y = span.minY; y <= span.maxY; ++y)
        for (int x = span.minX; x <= span.maxX; ++x) EraseOne(buckets[Bucket(x, y)], entry);
}

}  // namespace engine
