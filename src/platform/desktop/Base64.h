#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::desktop {

/// The standard alphabet with padding, so that binary saved games can sit inside JSON.
std::string Base64Encode(std::string_view bytes);
/// Nothing when the text is not well-formed base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform::desktop
