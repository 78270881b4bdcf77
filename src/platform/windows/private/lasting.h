#pragma once

/// The process's one `Registry`. It is never destroyed, so static objects can still take themselves
/// off it while the program exits.
template <class Registry>
Registry& Lasting()
{
    static Registry& registry = *new Registry;
    return registry;
}
