#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/common/EventManagerEnum.h"

namespace game {

/// The game's notice board: managers announce state changes here without knowing who listens.
/// A listener is one method of one object; registering the same method of the same object again
/// changes nothing, and unregistering needs only the object and the method. Raising an event calls
/// its listeners at once, in the order they registered, over a copy of the list, so a listener
/// that registers or unregisters others changes only the next raise. A listener that throws ends
/// the raise, and the exception reaches whoever raised it.
///
/// Listeners are filed by event and by the type of the value they expect: a plain listener of
/// `ENEMY_KILLED` and one registered with `RegisterEvent<int>` never hear each other's raises.
/// Everything runs on the main thread.
class EventManager {
public:
    EventManager() = delete;

    /// A plain listener of the plain raises.
    template <typename Target>
    static void RegisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                              void (Target::*method)()) {
        AddListener(event, typeid(void), Plain(target, method));
    }
    /// A plain listener of the raises that carry a T; it is called without the value.
    template <typename T, typename Target>
    static void RegisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                              void (Target::*method)()) {
        AddListener(event, typeid(T), Plain(target, method));
    }
    /// A listener of the raises that carry a T.
    template <typename T, typename Target>
    static void RegisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                              void (Target::*method)(T)) {
        AddListener(event, typeid(T), One(target, method));
    }
    /// A listener of two values, filed under the type of the first.
    template <typename T, typename T1, typename Target>
    static void RegisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                              void (Target::*method)(T, T1)) {
        AddListener(event, typeid(T), Two(target, method));
    }

    template <typename Target>
    static void UnregisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                                void (Target::*method)()) {
        RemoveListener(event, typeid(void), Plain(target, method));
    }
    template <typename T, typename Target>
    static void UnregisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                                void (Target::*method)()) {
        RemoveListener(event, typeid(T), Plain(target, method));
    }
    template <typename T, typename Target>
    static void UnregisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                                void (Target::*method)(T)) {
        RemoveListener(event, typeid(T), One(target, method));
    }
    template <typename T, typename T1, typename Target>
    static void UnregisterEvent(EventManagerEnum event, std::type_identity_t<Target>* target,
                                void (Target::*method)(T, T1)) {
        RemoveListener(event, typeid(T), Two(target, method));
    }

    /// Calls the plain listeners of the plain raise.
    static void ExecuteEvent(EventManagerEnum event);
    /// Calls the plain listeners filed under T, without a value.
    template <typename T>
    static void ExecuteEvent(EventManagerEnum event) {
        Dispatch(event, typeid(T), {});
    }
    /// Calls the listeners filed under T: those of one value with it, plain ones without.
    template <typename T>
    static void ExecuteEvent(EventManagerEnum event, const T& data) {
        Dispatch(event, typeid(T), {.count = 1, .data = &data});
    }
    /// Calls the listeners filed under T with as many of the two values as each takes.
    template <typename T, typename T1>
    static void ExecuteEvent(EventManagerEnum event, const T& data, const T1& arg) {
        Dispatch(event, typeid(T), {.count = 2, .data = &data, .arg = &arg, .argType = typeid(T1)});
    }

private:
    struct Values {
        int count = 0;
        const void* data = nullptr;
        const void* arg = nullptr;
        std::type_index argType = typeid(void);
    };

    // Which method of which object a listener calls. Two listeners are the same when these are.
    struct Identity {
        enum class Kind { Plain, One, Two } kind = Kind::Plain;
        std::type_index argType = typeid(void);  // the second value's type, for two values
        const void* target = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        Identity identity;
        std::function<void(const void* data, const void* arg)> call;
    };

    template <typename Method>
    static Identity Identify(Identity::Kind kind, const void* target, Method method,
                             std::type_index argType = typeid(void)) {
        static_assert(sizeof(Method) <= sizeof(Identity::method));
        Identity identity{
            .kind = kind, .argType = argType, .target = target, .methodType = typeid(Method)};
        std::memcpy(identity.method.data(), &method, sizeof(Method));
        return identity;
    }

    template <typename Target>
    static Listener Plain(Target* target, void (Target::*method)()) {
        return {Identify(Identity::Kind::Plain, target, method),
                [target, method](const void*, const void*) { (target->*method)(); }};
    }
    template <typename T, typename Target>
    static Listener One(Target* target, void (Target::*method)(T)) {
        return {Identify(Identity::Kind::One, target, method),
                [target, method](const void* data, const void*) {
                    (target->*method)(*static_cast<const std::decay_t<T>*>(data));
                }};
    }
    template <typename T, typename T1, typename Target>
    static Listener Two(Target* target, void (Target::*method)(T, T1)) {
        return {Identify(Identity::Kind::Two, target, method, typeid(T1)),
                [target, method](const void* data, const void* arg) {
                    (target->*method)(*static_cast<const std::decay_t<T>*>(data),
                                      *static_cast<const std::decay_t<T1>*>(arg));
                }};
    }

    using Key = std::pair<EventManagerEnum, std::type_index>;
    // Created on first use and never cleared; a key lives exactly as long as it has listeners.
    static std::map<Key, std::vector<Listener>>& Events();

    static void AddListener(EventManagerEnum event, std::type_index payload, Listener listener);
    static void RemoveListener(EventManagerEnum event, std::type_index payload,
                               const Listener& listener);
    static void Dispatch(EventManagerEnum event, std::type_index payload, const Values& values);
};

}  // namespace game
