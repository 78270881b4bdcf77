#include "platform/system/private/x_display.h"

#include <cstring>

namespace {

/// In units of four bytes.
constexpr std::uint32_t kLongestProperty = 1 << 16;
/// Tells the window manager that the user is behind a request, so that it does not refuse.
constexpr std::uint32_t kOnBehalfOfUser = 2;

template <class Reply>
auto Owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

}  // namespace

XDisplay::XDisplay() : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect)
{
    if (!xcb_connection_has_error(connection_.get()))
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
}

xcb_atom_t XDisplay::Atom(std::string_view name) const
{
    xcb_connection_t* x = connection_.get();
    const auto request =
        xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const auto reply = Owned(xcb_intern_atom_reply(x, request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string XDisplay::Property(xcb_window_t window, std::string_view name) const
{
    xcb_connection_t* x = connection_.get();
    const auto request =
        xcb_get_property(x, 0, window, Atom(name), XCB_ATOM_ANY, 0, kLongestProperty);
    const auto reply = Owned(xcb_get_property_reply(x, request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::vector<xcb_window_t> XDisplay::Windows() const
{
    if (root_ == XCB_WINDOW_NONE)
        return {};
    // A window manager wraps the windows in frames of its own, and lists them here.
    const std::string managed = Property(root_, "_NET_CLIENT_LIST_STACKING");
    if (std::vector<xcb_window_t> windows(managed.size() / sizeof(xcb_window_t));
        !windows.empty()) {
        std::memcpy(windows.data(), managed.data(), windows.size() * sizeof(xcb_window_t));
        return windows;
    }
    xcb_connection_t* x = connection_.get();
    const auto tree = Owned(xcb_query_tree_reply(x, xcb_query_tree(x, root_), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

std::string XDisplay::Title(xcb_window_t window) const
{
    const std::string title = Property(window, "_NET_WM_NAME");
    return title.empty() ? Property(window, "WM_NAME") : title;
}

void XDisplay::Activate(xcb_window_t window) const
{
    xcb_connection_t* x = connection_.get();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom("_NET_ACTIVE_WINDOW");
    request.data.data32[0] = kOnBehalfOfUser;
    xcb_send_event(x, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // Without a window manager nobody hears that. The check waits until both have been sent.
    const std::uint32_t onTop = XCB_STACK_MODE_ABOVE;
    Owned(xcb_request_check(
        x, xcb_configure_window_checked(x, window, XCB_CONFIG_WINDOW_STACK_MODE, &onTop)));
}
