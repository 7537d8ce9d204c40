/*
 * Moves on the services polled each frame, then delivers the answers they queued.
 */
#include "platform/Services.h"

namespace platform {

void Services::Poll() {
    if (http) http->Poll();
    if (notifications) notifications->Poll();
    if (ads) ads->Poll();
    mailbox.Deliver();
}

}  // namespace platform
