#pragma once

#include "platform/base/array.h"
#include "platform/base/string.h"
#include "quenda2/core/geometry/point.h"

/// One paper sheet of a drawing, in paper millimetres.
class QUENDA2_API CPaperSpec {
public:
    double Width = 0;
    double Height = 0;
    /// Carried for the host.
    double Aux1 = 0;
    double Aux2 = 0;
    /// The lower-left corner.
    double OriginX = 0;
    double OriginY = 0;
    CString Name;

    CDPoint centerpoint() const { return {OriginX + Width / 2, OriginY + Height / 2}; }
};

/// The sheets of a drawing, one of them active. The items are `CPaperSpec*` on the heap, and the
/// array deletes those that it holds when it is destroyed.
class QUENDA2_API CUserFieldArray : public CPtrArray {
public:
    int ActiveId = 0;

    ~CUserFieldArray() override;

    /// Raises `CInvalidArgException` when the active index is outside the array.
    CPaperSpec* GetActive() const { return static_cast<CPaperSpec*>(GetAt(ActiveId)); }
    int GetActiveId() const { return ActiveId; }
    void SetActiveId(int index) { ActiveId = index; }
};
