#pragma once

#include <cstdio>
#include <exception>

/// Runs a tool's body and returns its exit status. Whatever the body throws ends the tool with
/// its name and the reason on the error stream and a failing status, rather than an abort.
template <typename Body>
int RunGuarded(const char* tool, const Body& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", tool, error.what());
        return 1;
    }
}
