#pragma once

#include "platform/base/types.h"

// The private messages between the library and its host, numbered from WM_USER. All are sent, never
// posted. A host's view answers every one but WM_DISPPARAM; what an answer points to stays the
// host's.

/// wParam: a `DrawMode`; lParam: a line-type index. Answer: the `CPen*` to draw with.
constexpr UINT WM_GETPEN = 0x474;
/// Answer: the view's `CViewInfo*`.
constexpr UINT WM_GETVIEWINFO = 0x475;
/// wParam: `kPropLineType`, `kPropLayer` or `kPropScale`. Answer: its value for new objects.
constexpr UINT WM_GETPROPERTY = 0x476;
/// Answer: the document's `CLayerActivation*`.
constexpr UINT WM_GETLAYERACT = 0x477;
/// Tells that `CObjManage::AddTailList` has added objects.
constexpr UINT WM_STROKEADDED = 0x478;
/// Tells what was entered in the value dialog. wParam: a `double*`; lParam: the unit 0 to 3, or -1.
constexpr UINT WM_SIZEVALUE = 0x480;
/// From the host to the value dialog. wParam: a `double*` to show; lParam: the scale.
constexpr UINT WM_DISPPARAM = 0x481;
/// Answer: the line type for the lines of new dimensions and leaders, or `kByLayer`.
constexpr UINT WM_GETSIZELTYPE = 0x489;
/// Answer: the same for their texts and marks.
constexpr UINT WM_GETSIZETEXTLTYPE = 0x48A;
/// Answer: the document's `CLTypeArray*`.
constexpr UINT WM_GETLTYPEARRAY = 0x48C;
/// Answer: the version of the stored form.
constexpr UINT WM_GETVERSION = 0x490;
/// wParam: one of the two texts below, which announces the version of the data read next.
constexpr UINT WM_SETVERSIONHEADER = 0x491;

/// Goes before data of version 100.
inline constexpr char kOldVersionHeader[] = "KORVEL ver1.04 DATE 1998/03/17";
/// Follows that data.
inline constexpr char kClosingVersionHeader[] = "KORVEL ver4.00 DATE 2005/06/08";
