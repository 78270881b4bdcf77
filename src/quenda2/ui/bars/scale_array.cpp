#include "quenda2/ui/bars/scale_array.h"

CCombo1Info* CCombo1Array::GetCombo1Info() const
{
    return current_ >= 0 && current_ < GetSize() ? GetCombo1Info(current_) : nullptr;
}

int CCombo1Array::FindScale(const CCombo1Info* scale) const
{
    for (int index = 0; scale && index < GetSize(); ++index) {
        const CCombo1Info* entry = GetCombo1Info(index);
        if (entry->Kind == scale->Kind && entry->Value == scale->Value)
            return index;
    }
    return -1;
}
