#pragma once

#include <string>

namespace platform {

/// Fixed facts of this build and this device.
struct AppInfo {
    std::string version;
    std::string language;  // ISO 639 code, lower case ("pt"); empty when the system gives none
    std::string region;    // two-letter country code, upper case ("BR"); empty when none
    std::string decimalSeparator = ".";  // of the system's number format
    std::string backendUrl;              // ends with "/", or empty when the game has no backend
    std::string storeUrl;
};

}  // namespace platform
