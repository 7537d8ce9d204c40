/*
 * Checks the event bus: the order of calls, how a registration is matched, which listeners a raise
 * with values reaches, changes made during a raise, and exceptions. The bus is used through static
 * functions and outlives a single test, so registrations have to be removed before their listeners
 * die. Listener does this in its destructor, while Meddler has to be unregistered explicitly. The
 * listeners write into one shared log, and the tests compare its content and order after each
 * raise.
 */
#include "game/common/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::EventManager;
using game::EventManagerEnum;

// A listener that writes what it hears into a shared log, and unregisters all its methods when
// it goes, as scene objects do when they are disabled.
struct Listener {
    std::vector<std::string>& log;
    std::string name;

    void OnEvent() { log.push_back(name); }
    void OnOther() { log.push_back(name + " other"); }
    void OnKilled(int count) { log.push_back(name + " " + std::to_string(count)); }
    void OnPair(int count, float factor) {
        log.push_back(name + " " + std::to_string(count) + " " + std::to_string(factor));
    }

    // Each way in which the tests register a Listener needs a matching call here, with the same
    // type arguments: OnEvent filed plainly and OnEvent filed under int are separate
    // registrations. A new kind without its line here would leave a pointer to a dead object on
    // the bus. Unregistering what was never registered does nothing, so no record of registrations
    // is kept. The loop goes by number and ends at ENEMY_KILLED, so an event with a greater value
    // would not be covered.
    ~Listener() {
        for (int e = 0; e <= static_cast<int>(EventManagerEnum::ENEMY_KILLED); ++e) {
            const auto event = static_cast<EventManagerEnum>(e);
            EventManager::UnregisterEvent(event, this, &Listener::OnEvent);
            EventManager::UnregisterEvent(event, this, &Listener::OnOther);
            EventManager::UnregisterEvent<int>(event, this, &Listener::OnEvent);
            EventManager::UnregisterEvent<int>(event, this, &Listener::OnKilled);
            EventManager::UnregisterEvent<int, float>(event, this, &Listener::OnPair);
        }
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    // Declared before the listeners because they hold references to it: members are built in this
    // order and destroyed in reverse.
    std::vector<std::string> log;
    Listener a{log, "a"};
    Listener b{log, "b"};
    Listener c{log, "c"};
};

TEST_F(EventManagerTest, ListenersAreCalledInOrderOfFirstRegistrationAndOnlyOnce) {
    EventManager::RegisterEvent(EventManagerEnum::GAME_STATE, &b, &Listener::OnEvent);
    EventManager::RegisterEvent(EventManagerEnum::GAME_STATE, &a, &Listener::OnEvent);
    // Registering b again neither adds a second call nor moves b behind a.
    EventManager::RegisterEvent(EventManagerEnum::GAME_STATE, &b, &Listener::OnEvent);
    // The same object with another method counts as a listener of its own.
    EventManager::RegisterEvent(EventManagerEnum::GAME_STATE, &a, &Listener::OnOther);
    EventManager::ExecuteEvent(EventManagerEnum::GAME_STATE);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a other"}));

    // One unregister removes the doubled registration; the same method of another object stays.
    log.clear();
    EventManager::UnregisterEvent(EventManagerEnum::GAME_STATE, &b, &Listener::OnEvent);
    EventManager::ExecuteEvent(EventManagerEnum::GAME_STATE);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a other"}));
}

TEST_F(EventManagerTest, UnregisteringWhatWasNeverRegisteredChangesNothing) {
    EventManager::UnregisterEvent(EventManagerEnum::WAVE_COMPLETED, &a, &Listener::OnEvent);
    EventManager::RegisterEvent(EventManagerEnum::WAVE_COMPLETED, &a, &Listener::OnEvent);
    // The same method on another object, then another method on the same object. Neither matches
    // the registration of a with OnEvent, so a is still called once.
    EventManager::UnregisterEvent(EventManagerEnum::WAVE_COMPLETED, &b, &Listener::OnEvent);
    EventManager::UnregisterEvent(EventManagerEnum::WAVE_COMPLETED, &a, &Listener::OnOther);
    EventManager::ExecuteEvent(EventManagerEnum::WAVE_COMPLETED);
    EventManager::ExecuteEvent(EventManagerEnum::BASE_DESTROYED);  // nobody listens
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(EventManagerTest, PlainAndTypedListenersHearOnlyTheirOwnRaises) {
    EventManager::RegisterEvent(EventManagerEnum::ENEMY_KILLED, &a, &Listener::OnEvent);
    EventManager::RegisterEvent<int>(EventManagerEnum::ENEMY_KILLED, &b, &Listener::OnKilled);
    // OnEvent takes no argument but is filed under int, so it hears int raises and is called
    // without the value.
    EventManager::RegisterEvent<int>(EventManagerEnum::ENEMY_KILLED, &c, &Listener::OnEvent);

    EventManager::ExecuteEvent(EventManagerEnum::ENEMY_KILLED);
    EXPECT_EQ(log, std::vector<std::string>{"a"});

    log.clear();
    // The argument makes this an int raise, which passes by a, although a listens to the same
    // event.
    EventManager::ExecuteEvent(EventManagerEnum::ENEMY_KILLED, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"b 3", "c"}));

    // The typed raise without a value reaches only the plain listener filed under the type.
    log.clear();
    EventManager::ExecuteEvent<int>(EventManagerEnum::ENEMY_KILLED);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
}

TEST_F(EventManagerTest, TwoValueRaisesServeEveryKindFiledUnderTheFirstType) {
    EventManager::RegisterEvent<int, float>(EventManagerEnum::ENEMY_KILLED, &a, &Listener::OnPair);
    EventManager::RegisterEvent<int>(EventManagerEnum::ENEMY_KILLED, &b, &Listener::OnKilled);
    EventManager::RegisterEvent<int>(EventManagerEnum::ENEMY_KILLED, &c, &Listener::OnEvent);

    // The order of registration holds across the kinds: a gets both values, b only the first and c
    // none. std::to_string writes a float with six decimals, hence 0.500000.
    EventManager::ExecuteEvent(EventManagerEnum::ENEMY_KILLED, 2, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a 2 0.500000", "b 2", "c"}));

    // A two-value listener is skipped by one-value raises and by a second value of another type.
    log.clear();
    EventManager::ExecuteEvent(EventManagerEnum::ENEMY_KILLED, 4);
    // The first type is still int, so b and c are called. Only a, which wants a float as its
    // second value, is passed over.
    EventManager::ExecuteEvent(EventManagerEnum::ENEMY_KILLED, 5, std::string("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"b 4", "c", "b 5", "c"}));
}

// Listeners that change the registrations of the event they are hearing.
struct Meddler {
    Listener& victim;
    Listener& newcomer;
    std::vector<std::string>& log;

    // Runs in the middle of a raise. It removes a listener whose turn is still to come, then
    // itself, and adds a new one, so a single call covers both removal and addition.
    void RemoveVictimAndSelf() {
        log.push_back("meddler");
        EventManager::UnregisterEvent(EventManagerEnum::BATTLE_START, &victim, &Listener::OnEvent);
        EventManager::UnregisterEvent(EventManagerEnum::BATTLE_START, this,
                                      &Meddler::RemoveVictimAndSelf);
        EventManager::RegisterEvent(EventManagerEnum::BATTLE_START, &newcomer, &Listener::OnEvent);
    }
    void Throw() {
        log.push_back("thrower");
        throw std::runtime_error("listener failed");
    }
};

TEST_F(EventManagerTest, ChangesDuringARaiseTakeEffectAtTheNextRaise) {
    Meddler meddler{b, c, log};
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_START, &a, &Listener::OnEvent);
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_START, &meddler,
                                &Meddler::RemoveVictimAndSelf);
    // Registered after the meddler, so that b is removed before its turn has come.
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_START, &b, &Listener::OnEvent);

    // In this raise b is still called although it is already unregistered, and c is not called
    // although it is already registered.
    EventManager::ExecuteEvent(EventManagerEnum::BATTLE_START);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "meddler", "b"}));

    log.clear();
    EventManager::ExecuteEvent(EventManagerEnum::BATTLE_START);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventManagerTest, AThrowingListenerEndsTheRaiseAndTheErrorReachesTheEmitter) {
    // Throw uses neither listener. a is passed twice only because both references must be bound.
    Meddler thrower{a, a, log};
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_END, &a, &Listener::OnEvent);
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_END, &thrower, &Meddler::Throw);
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_END, &b, &Listener::OnEvent);

    // b is registered behind the thrower and is therefore not reached.
    EXPECT_THROW(EventManager::ExecuteEvent(EventManagerEnum::BATTLE_END), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "thrower"}));

    // The bus is left as it was: the next raise starts from the beginning again.
    log.clear();
    // Meddler has no destructor that unregisters it, so this must happen before the local object
    // goes out of scope.
    EventManager::UnregisterEvent(EventManagerEnum::BATTLE_END, &thrower, &Meddler::Throw);
    EventManager::ExecuteEvent(EventManagerEnum::BATTLE_END);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
