/*
 * Keeps listeners in one map, keyed by event and value type, and calls them directly from the
 * raise. Registration and removal compare identities, since the stored std::function objects
 * cannot be compared with each other. Dispatch looks up a single key, and each listener's kind
 * decides which values reach it.
 */
#include "game/common/EventManager.h"

#include <algorithm>

namespace game {

// A local static is built on the first call, so registering works even during static
// initialisation.
std::map<EventManager::Key, std::vector<EventManager::Listener>>& EventManager::Events() {
    static std::map<Key, std::vector<Listener>> events;
    return events;
}

void EventManager::AddListener(EventManagerEnum event, std::type_index payload, Listener listener) {
    auto& listeners = Events()[{event, payload}];
    const bool known = std::any_of(listeners.begin(), listeners.end(), [&](const Listener& other) {
        return other.identity == listener.identity;
    });
    if (!known) listeners.push_back(std::move(listener));
}

void EventManager::RemoveListener(EventManagerEnum event, std::type_index payload,
                                  const Listener& listener) {
    auto& events = Events();
    auto key = events.find({event, payload});
    if (key == events.end()) return;
    auto& listeners = key->second;
    auto same = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& other) {
        return other.identity == listener.identity;
    });
    if (same != listeners.end()) listeners.erase(same);
    // Comes last, because erasing the key also destroys the list that listeners refers to.
    if (listeners.empty()) events.erase(key);
}

void EventManager::ExecuteEvent(EventManagerEnum event) {
    Dispatch(event, typeid(void), {});
}

void EventManager::Dispatch(EventManagerEnum event, std::type_index payload, const Values& values) {
    auto& events = Events();
    auto key = events.find({event, payload});
    if (key == events.end()) return;
    // A copy, so that listeners added or removed during this raise leave it as it started.
    const std::vector<Listener> listeners = key->second;
    for (const Listener& listener : listeners) {
        switch (listener.identity.kind) {
            case Identity::Kind::Plain:
                listener.call(nullptr, nullptr);
                break;
            case Identity::Kind::One:
                // A raise without a value leaves data null, which the listener's call would
                // dereference.
                if (values.count >= 1) listener.call(values.data, nullptr);
                break;
            case Identity::Kind::Two:
                // The call casts arg from void, so the type must match exactly: an int and float
                // raise skips an int and int listener.
                if (values.count == 2 && listener.identity.argType == values.argType)
                    listener.call(values.data, values.arg);
                break;
        }
    }
}

}  // namespace game
