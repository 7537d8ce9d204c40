#pragma once

#include <stdexcept>

namespace game {

/// A text that is not a configuration document: not JSON, or holding a value whose shape does not
/// fit its field (an object where a list belongs, a text where a number does).
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
