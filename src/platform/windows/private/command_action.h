#pragma once

#include "platform/windows/window.h"

class QAction;
class QObject;

/// An action, owned by `parent`, that posts `command` to `frame` and whose look the frame keeps
/// up to date.
QAction* MakeCommandAction(CWnd& frame, UINT command, const char* text, QObject* parent);
