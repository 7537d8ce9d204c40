#pragma once

#include <stdexcept>
#include <string>

namespace nrbf {

/// A stream that does not follow the format: cut short, malformed, or beyond the reader's bounds.
/// The message says what was wrong and at which byte.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nrbf
