#pragma once

#include "host/window/resources.h"
#include "quenda2/ui/settings/config_params.h"

class CLTypeArray;

namespace host {

/// The grid that the views show and snap to.
struct Grid {
    // In millimetres. A spacing of 0 is left out.
    double major = 100;
    double minor = 10;
    int style = kGridHidden;
    int measure = kGridOnPaper;
    int snaps = 0;
    int unused = 0;  ///< Fills the record, whose every byte goes into the profile.
};

/// What the settings sheet edits. It holds for all drawings, and lasts between runs.
struct Settings {
    static constexpr int kUsualZoomPercent = 20;

    Grid grid;
    CONFIGPARAMS look = {kWhite, RGB(192, 192, 192), RGB(0, 0, 255), RGB(255, 0, 255), 0, 0};
    int undoLimit = 100;
    /// A drag of more objects than this shows only their box.
    int previewLimit = 200;
    int reachStep = 5;
    int hasOwnZoom = 0;
    int zoomPercent = kUsualZoomPercent;
    int showsVertices = 0;

    bool UsesReverseColours() const { return look.Flag1 != 0; }
    bool ShowsCentres() const { return look.Flag2 != 0; }
    /// How many pixels from an object a click still picks it.
    int Reach() const;
    /// The zoom of one notch of the wheel.
    double ZoomFactor() const;

    /// Hands the library those that it keeps in its statics.
    void Apply() const;
    /// Runs the sheet, and returns whether the user confirmed it.
    bool Edit();

    // In the application's profile. What is missing there keeps its value.
    void Load();
    void Store() const;
};

/// Makes `table` what new drawings start with, in this run and in later ones.
void StoreLineTypesForNewDrawings(const CLTypeArray& table);
/// Leaves `table` alone if none were stored.
void LoadLineTypesForNewDrawings(CLTypeArray& table);

}  // namespace host
