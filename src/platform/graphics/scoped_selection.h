#pragma once

#include "platform/graphics/device_context.h"

/// Selects pens, brushes, fonts and stock objects into a device context for one scope:
///
///     const ScopedSelection selection(dc, CBrush(fillColour), NULL_PEN);
///
/// At its end all tools and modes are as they were, also those changed in between.
class ScopedSelection {
public:
    template <class... Tools>
    explicit ScopedSelection(CDC* dc, const Tools&... tools)
        : dc_(dc), state_(dc->state_), sources_(dc->sources_)
    {
        (Select(tools), ...);
    }
    ~ScopedSelection()
    {
        dc_->state_ = std::move(state_);
        dc_->sources_ = sources_;
    }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    // The tool may be a temporary, so the context is pointed at a copy that lasts for the scope.
    void Select(const CPen& pen) { dc_->SelectObject(&(pen_ = pen)); }
    void Select(const CBrush& brush) { dc_->SelectObject(&(brush_ = brush)); }
    void Select(const CFont& font) { dc_->SelectObject(&(font_ = font)); }
    void Select(StockObject object) { dc_->SelectStockObject(object); }
    template <class Tool>
    void Select(const Tool* tool)
    {
        dc_->SelectObject(tool);
    }

    CDC* dc_;
    DrawingState state_;
    CDC::Sources sources_;
    CPen pen_;
    CBrush brush_;
    CFont font_;
};
