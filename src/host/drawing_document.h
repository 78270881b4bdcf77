#pragma once

#include "platform/windows/document.h"
#include "quenda2/core/document_version.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/core/view/paper.h"
#include "quenda2/document/object_store.h"

namespace host {

/// An A3 sheet, lying on its long side, round `centre`.
CPaperSpec A3SheetAround(const CDPoint& centre);

/// One drawing: its objects, its tables, and where it lies in the real world.
///
/// A new one is an empty A3 sheet with one solid black line type and the default layers. The
/// library finds the document through the current view, so whatever reads or writes one needs a
/// view of it to be current.
class DrawingDocument : public CDocument {
public:
    static constexpr int kDefaultScale = 100;

    CObjManage Store;
    CLTypeArray LineTypes;
    CLayerActivation Layers;
    CPaperSpec Sheet;

    /// The version of the stored form.
    int Version = kVersionNewest;
    /// The denominator of the drawing scale.
    int Scale = kDefaultScale;
    /// The real millimetres of one unit in this drawing's DXF files.
    double DxfUnit = kMillimetresPerMetre;
    /// The paper point `PaperOrigin` lies at `RealOrigin`, in metres.
    CDPoint PaperOrigin;
    CDPoint RealOrigin;

    /// The line types of new objects, and of the lines and the texts of new dimensions and leaders.
    /// They are not stored.
    int NewLineType = kByLayer;
    int AnnotationLineType = kByLayer;
    int AnnotationTextLineType = kByLayer;

    DrawingDocument();
    ~DrawingDocument() override;

    dxfLTypes* DxfTables() { return &dxfTables_; }

    // Each is an entry of `LineTypes`, or null when there is none.
    /// The line type that `layer` lends to its objects.
    CLineType2* LineTypeOfLayer(int layer) const;
    /// The line type that the object is drawn with.
    CLineType2* LineTypeOf(const CStroke& object) const;

    /// The box round the objects on visible layers, or the sheet when there are none.
    Extent VisibleExtent() const;
    /// The same, empty when there are none.
    Extent ExtentOfVisibleObjects() const;
    /// The box round `object` when it is on a visible layer and has one, else an empty one.
    Extent VisibleExtentOf(CStroke& object) const;
    void CentreSheetOnObjects();

private:
    dxfLTypes dxfTables_ = {&LineTypes, &Layers};
};

}  // namespace host
