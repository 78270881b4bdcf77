#pragma once

#include "platform/base/array.h"
#include "quenda2/core/combo_entry.h"

/// The scales that the scale tool bar offers, one of them current. The items are `CCombo1Info*` on
/// the heap. The host deletes them, those that the tool bar has added too.
class QUENDA2_API CCombo1Array : public CObArray {
public:
    int GetCurrent() const { return current_; }
    void SetCurrent(int index) { current_ = index; }

    /// The current entry, or null when there is no such entry.
    CCombo1Info* GetCombo1Info() const;
    /// Raises `CInvalidArgException` outside the array.
    CCombo1Info* GetCombo1Info(int index) const { return static_cast<CCombo1Info*>(GetAt(index)); }
    CString GetCaption(int index) const { return GetCombo1Info(index)->Caption; }
    /// The current denominator. Raises `CInvalidArgException` when there is no current entry.
    double GetCurrentScale() const { return GetCombo1Info(current_)->GetScaleFromInfo(); }
    /// The first entry of the same kind and exactly the same value, or -1.
    int FindScale(const CCombo1Info* scale) const;

private:
    int current_ = 0;
};
