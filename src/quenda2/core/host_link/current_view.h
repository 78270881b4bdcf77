#pragma once

#include "quenda2/core/host_link/view_messages.h"

class CLayerActivation;
class CLTypeArray;
class CPen;
class CViewInfo;
class CWnd;

/// The view of the topmost MDI child frame, or null.
CWnd* _GetMDIChildView();

/// The window to ask when an operation is handed none: the view of the topmost MDI child frame,
/// else the first view of the first document, else null.
CWnd* _GetCurrentView();

// What a view answers. The results stay the host's; each is null without a view or an answer.

CViewInfo* ViewInfoOf(CWnd* view);
CLayerActivation* LayersOf(CWnd* view);
CLTypeArray* LineTypesOf(CWnd* view);
CPen* PenOf(CWnd* view, int mode, int lineType);
