#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Percent-escapes everything but the unreserved characters, so a value cannot break out of its
/// place in a query or a form ("a&b=c" stays one value).
std::string UrlEscape(std::string_view text);

/// True for an absolute http or https address; nothing else is ever fetched or opened.
bool IsWebAddress(std::string_view url);

}  // namespace platform
