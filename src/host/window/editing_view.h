#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/drawing_view.h"

class CStroke;

namespace host {

class EditedDrawing;
class FrameBars;
struct Settings;

/// The view that the user works in.
///
/// The left button selects, by a click or a rectangle, and drags what is selected; with Shift or
/// Ctrl it adds to the selection, or takes out of it. The other buttons pan, and the wheel zooms.
///
/// The library dispatches messages while it draws. So that nothing changes under it, the mouse
/// messages of that time wait until the paint is over, and all but plain moves make it give way.
class EditingView : public DrawingView {
public:
    /// All three outlive the view.
    EditingView(EditedDrawing& drawing, FrameBars& bars, const Settings& settings);
    ~EditingView() override;

    EditedDrawing& Drawing() const { return drawing_; }
    /// What the value dialog last sent, in paper millimetres.
    double EnteredLength() const { return enteredLength_; }

    /// Shows all that is visible, and keeps doing so through changes of size.
    void Fit();
    void FitSheet();
    /// Ends a drag without effect, or else clears the selection.
    void Cancel();

    void OnUpdate() override;
    void OnDraw(CDC* dc) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const CPen* PenFor(int mode, int lineType) override;
    void OnValueEntered(double value, int unit) override;
    void OnPaint() override;
    void OnSize(CSize client) override;

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT /*flags*/, CPoint point) override { grabbed_ = PaperAt(point); }
    void OnRButtonDown(UINT /*flags*/, CPoint point) override { grabbed_ = PaperAt(point); }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;

private:
    /// What the pointer is doing, in paper coordinates.
    struct Gesture {
        enum Kind {
            kNone,
            kSnap,   ///< It hovers, and has snapped to `to`.
            kPress,  ///< On a selected object, and not yet far enough for a drag.
            kDrag,
            kRectangle,
        };
        Kind kind = kNone;
        CDPoint from;
        CDPoint to;
    };

    CDPoint PaperAt(CPoint point) { return ViewInfo().ViewToPap(&point); }
    /// In paper millimetres.
    double Reach();

    /// Runs `work`. If that raises, the status bar says so and the drawings can still be saved.
    void Attempt(const std::function<void()>& work);

    // Painting
    void Repaint();
    /// For a change of the mapping. Once that is painted, shows what has come under the pointer.
    void ViewMoved();
    void HoldBack(const MSG& input);
    void SetGesture(const Gesture& gesture);
    void ShowGesture(bool show);
    void DrawGesture(CDC& dc);

    // The pointer
    /// What a move of the pointer to `point`, with the buttons of `flags` held, shows.
    void ShowPointer(UINT flags, CPoint point);
    CStroke* Pick(const CDPoint& p);
    void EndSelecting();
    void Hover(const CDPoint& p);
    void Stretch(const CDPoint& to);

    EditedDrawing& drawing_;
    FrameBars& bars_;
    const Settings& settings_;
    CPen pen_;
    double enteredLength_ = 0;

    bool isFitted_ = true;
    /// Whether the store's visible list holds all that is in view.
    bool isListWhole_ = false;
    /// The area of the paint that is under way, and that which it leaves for the next one.
    std::optional<CRect> painting_;
    CRect unpainted_;
    std::vector<MSG> heldBack_;

    Gesture gesture_;
    bool isGestureShown_ = false;
    /// The point of the paper that a pan keeps under the pointer.
    std::optional<CDPoint> grabbed_;
    /// Where the pointer was at the last mouse message of any view, and the buttons it held. There
    /// is one pointer, and only the view that it was last in shows what lies under it.
    struct Pointer {
        const EditingView* view;
        UINT flags;
        CPoint at;
    };
    static inline std::optional<Pointer> pointer_;
    /// Whether the mapping has changed since the pointer's place was last shown.
    bool hasMovedUnderPointer_ = false;
};

}  // namespace host
