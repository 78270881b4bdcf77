#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <xcb/xcb.h>

/// A connection to the X display of the environment. Without one there are no windows.
class XDisplay {
public:
    XDisplay();

    /// The programs' top-level windows, from the bottom up.
    std::vector<xcb_window_t> Windows() const;
    /// In UTF-8.
    std::string Title(xcb_window_t window) const;
    void Activate(xcb_window_t window) const;

private:
    xcb_atom_t Atom(std::string_view name) const;
    std::string Property(xcb_window_t window, std::string_view name) const;

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};
