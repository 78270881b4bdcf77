#pragma once

#include <initializer_list>

#include "quenda2/ui/pickers/picture_combo.h"

/// Offers a fixed palette as swatches. Each item's value is its `COLORREF`.
class CDrawCombo : public PictureCombo {
public:
    /// Adds the palette to an empty combo and selects `colour` if it is among them. Returns the
    /// number of colours.
    virtual int SetColorItems(int colour) = 0;
    /// Selects the first item with that value and returns its index. Without one it returns -1 and
    /// the selection stays.
    int SelectItemData(int value);

    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    int AddPalette(std::initializer_list<COLORREF> palette, int selected);
};

/// The colours of the drawing's background.
class CBackColorCombo : public CDrawCombo {
public:
    int SetColorItems(int colour) override;
};

/// The colours of the grid.
class CGridColorCombo : public CDrawCombo {
public:
    int SetColorItems(int colour) override;
};

/// The colours of the rubber band.
class CRubColorCombo : public CDrawCombo {
public:
    int SetColorItems(int colour) override;
};

/// The colours of the snap marks.
class CSnapColorCombo : public CDrawCombo {
public:
    int SetColorItems(int colour) override;
};
