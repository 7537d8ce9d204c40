#pragma once

#include "engine/physics/Geometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

/// The broad phase of a physics world: square cells hashed into a fixed number of buckets, each a
/// list of the entries whose box touches a cell of that bucket. A fixed bucket count keeps memory
/// flat however far the level reaches, and lists keep their capacity, so moving an entry about
/// allocates nothing once the lists have grown. Entries that would cover very many cells go on one
/// list that every query walks instead. Several cells may share a bucket, so a query may meet an
/// entry more than once and callers drop the repeats.
class UniformGrid {
public:
    /// The cells an entry was filed under; `oversized` entries are on the shared list instead.
    struct Span {
        int minX = 0, minY = 0, maxX = -1, maxY = -1;
        bool oversized = false;
        friend bool operator==(const Span&, const Span&) = default;
    };

    explicit UniformGrid(float cellSize);

    Span SpanOf(const Aabb& box) const;
    void Insert(std::uint32_t entry, const Span& span);
    void Remove(std::uint32_t entry, const Span& span);

    /// Calls visit(entry) for every entry filed under a cell that the box touches.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const {
        for (const std::uint32_t entry : oversized) visit(entry);
        const Span span = SpanOf(box);
        if (span.oversized) {
            // A query this large walks every bucket once rather than every cell.
            for (const auto& bucket : buckets)
                for (const std::uint32_t entry : bucket) visit(entry);
            return;
        }
        for (int y = span.minY; y <= span.maxY; ++y)
            for (int x = span.minX; x <= span.maxX; ++x)
                for (const std::uint32_t entry : buckets[Bucket(x, y)]) visit(entry);
    }

private:
    static constexpr std::size_t kBucketCount = 4096;
    // An entry spanning more cells than this is cheaper to test on every query.
    static constexpr long kMaxCellsPerEntry = 64;
    static constexpr std::size_t kReservedPerBucket = 8;

    static std::size_t Bucket(int x, int y);
    int CellOf(float coordinate) const;

    float cellSize;
    std::array<std::vector<std::uint32_t>, kBucketCount> buckets;
    std::vector<std::uint32_t> oversized;
};

}  // namespace engine
