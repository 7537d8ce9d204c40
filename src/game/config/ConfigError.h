#pragma once

#include <stdexcept>

namespace game {

/// A text that is not a configuration document at all. Values of the wrong type are not errors:
/// they keep their defaults, and the reader logs one warning for the document.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
