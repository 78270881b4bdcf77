#pragma once

#include <optional>

#include "platform/windows/messages.h"

class CWnd;
class QEvent;

/// The message that a mouse or wheel event means to `window`; nothing for other events. The
/// key states follow the event.
std::optional<MSG> TranslateInput(const QEvent& event, const CWnd& window);

void ReleaseAllKeys();
