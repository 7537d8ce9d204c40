#pragma once

#include <cstdint>
#include <vector>

#include "nrbf/Graph.h"

namespace nrbf {

/// Writes a graph whose root is an object (or a remote call's message, with its call array as the
/// root when it has one), the way the format's own writers lay it out: the root
/// first, then every object and array in the order in which they are first held, each held value
/// written as a reference to it. Classes are described in full at their first object (with member
/// types) and referred to after that; libraries are named before their first use; equal strings
/// are written once and referenced after that; runs of nulls in arrays are written as one record.
///
/// Throws std::invalid_argument for a graph that cannot be written: a root that is no object, a
/// value that does not match its declared type, an array whose size disagrees with its lengths.
std::vector<std::uint8_t> Write(const Graph& graph);

}  // namespace nrbf
