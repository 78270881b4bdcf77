#pragma once

#include <memory>

#include "platform/base/types.h"

class CLayerActivation;
class CLTypeArray;
class CObjManage;
class CViewInfo;
class CWnd;
struct dxfLTypes;
namespace host {
class DrawingDocument;
class DrawingView;
}  // namespace host

/// A document of the host and its windowless view, which is the current view while this lives.
/// Declare one in a test, or as a member of a fixture. Only one may live at a time.
///
/// At first the document is empty, is of version 600 and has the 256 default layers, each drawn
/// with line type 0. New objects get line type 0, layer 0 and scale 100; the parts of new
/// dimensions and leaders are by layer. One DXF unit is 1000 mm, and so again afterwards.
///
/// The view is 1000 pixels square at 10 pixels to the millimetre, with the paper point (0, 0) at
/// its lower left: (x, y) is at the pixel (10 x, 1000 - 10 y). The sheet is A3.
class TestHost {
public:
    // The line types that the table starts with, all of width index 1.
    static constexpr int kBlack = 0;   ///< Solid; its reverse colour is white.
    static constexpr int kRed = 1;     ///< Solid.
    static constexpr int kBlue = 2;    ///< Solid.
    static constexpr int kDashed = 3;  ///< Black, 5 mm on and 1 mm off.
    static constexpr int kLineTypeCount = 4;

    /// The colours of the pens for `kDrawPreview` and `kDrawHighlighted`.
    static constexpr COLORREF kPreviewColour = 0x808080;
    static constexpr COLORREF kHighlightColour = 0xFF00FF;

    TestHost();
    ~TestHost();

    /// The window to hand to drawing operations.
    CWnd* View();
    CViewInfo& ViewInfo();
    CLTypeArray& LineTypes();
    CLayerActivation& Layers();
    CObjManage& Store();
    /// For the DXF readers.
    dxfLTypes* Tables();

    void SetVersion(int version);
    /// `layer` becomes the active one, and `scale` that of the drawing.
    void SetNewObjectProperties(int lineType, int layer, int scale);
    /// The line types of the lines, and of the texts and marks, of new dimensions and leaders.
    void SetAnnotationLineTypes(int lines, int texts);
    /// How often the view has been sent `WM_STROKEADDED`.
    int AdditionsAnnounced() const;

    host::DrawingDocument& Document();
    host::DrawingView& HostView();

private:
    struct State;
    std::unique_ptr<State> state_;
};
