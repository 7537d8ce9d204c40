#include "platform/GameServices.h"

namespace platform {

const char* StatusName(CloudStatus status) {
    switch (status) {
        case CloudStatus::Success:
            return "Success";
        case CloudStatus::NotSignedIn:
            return "NotSignedIn";
        case CloudStatus::Conflict:
            return "Conflict";
        case CloudStatus::Failed:
            return "Failed";
    }
    return "Unknown";
}

}  // namespace platform
