#pragma once

#include <cstdint>
#include <span>

#include "nrbf/Graph.h"

namespace nrbf {

/// Reads one object graph: the header, every record up to the end record, then the references
/// resolved. Bytes after the end record are ignored. The root is the object the header names; a
/// stream that carries a remote call's message keeps it in the graph, with its call array as the
/// root (or a null root when it has none).
///
/// Any input is safe to read: every length is checked against the bytes left before anything is
/// allocated, inline records nest at most a fixed depth, and the members and elements of the
/// whole graph are bounded by the input's size, since one null-run record may stand for billions
/// of nulls. Whatever breaks the format or these bounds throws DecodeError.
Graph Read(std::span<const std::uint8_t> bytes);

}  // namespace nrbf
