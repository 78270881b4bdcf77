#pragma once

#include "platform/base/object.h"
#include "platform/base/string.h"
#include "quenda2/export.h"

class CLineType2;
class CStdioFile;
struct dxfLTypes;

/// One layer of a drawing.
class QUENDA2_API CLayer : public CObject {
public:
    DECLARE_SERIAL(CLayer)

    /// The bytes of a name that narrow lists show.
    static constexpr int kShortNameBytes = 12;

    /// The position in the table, as of when the layer was added or the table renumbered.
    int Id = 0;
    CString Name;
    int Visible = 1;
    /// Whether the layer's objects may be picked and edited.
    int Enable = 1;
    /// The line type read from DXF. It is not stored.
    int LineTypeIndex = 2;
    /// The line type of the objects that take their layer's.
    int DependLinetypeId = 0;
    /// The name in DXF files.
    CString ExportName;
    CString ShortName;

    explicit CLayer(const CString& name = "LAYER") : Name(name), ExportName(name) {}

    int GetDependLinetypeId() const { return DependLinetypeId; }
    void SetDependLinetypeId(int index) { DependLinetypeId = index; }
    CString GetExportName() const { return ExportName; }
    void SetExportName(const CString& name) { ExportName = name; }

    /// Sets `ShortName` to the whole characters in the first `bytes` of the name, with an ellipsis
    /// when that is not all of it.
    CString MakeShortName(int bytes);
    /// Makes the short name if there is none yet.
    CString GetShortName();

    /// The DXF colour index of the layer's line type; 0 when it has none.
    int GetColorCode(const dxfLTypes* tables) const;
    /// Reads one LAYER entry and leaves the keyword after it in `keyword`. Returns the layer's line
    /// type, which the caller owns; null when the entry has neither a colour nor a line type.
    CLineType2* SetFromDxf(CStdioFile* file, CString& keyword);

    void Serialize(CArchive& ar) override;
};
