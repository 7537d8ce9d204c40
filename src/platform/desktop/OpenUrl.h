#pragma once

#include <string>

namespace platform::desktop {

/// Opens a web address in the desktop's browser through xdg-open, started directly with the
/// address as its one argument: no shell ever reads it. Only http and https addresses without
/// spaces or control characters are opened.
bool OpenUrlInBrowser(const std::string& url);

}  // namespace platform::desktop
