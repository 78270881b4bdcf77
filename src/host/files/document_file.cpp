/*
 * Stores and loads a drawing with one sequence of steps, where the direction of the archive
 * decides whether a field is written or read. The order is signature, header, sheet, line types,
 * layers, objects and the signature once more. The version stands in the header because the form
 * of the layers depends on it. Afterwards both directions walk the objects: storing counts what
 * the form leaves out, loading checks the layers and counts the kinds.
 */
#include "host/files/document_file.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/drawing_document.h"
#include "host/files/object_kinds.h"
#include "platform/base/archive.h"

namespace host {
namespace {

constexpr std::string_view kSignature = "QUENDA\x1A\x01";
constexpr int kBufferSize = 1 << 16;

// The checks run in both directions, so a document with a bad value is refused on storing as well
// as on loading.
void Require(bool isSound)
{
    if (!isSound)
        throw CArchiveException(CArchiveException::badValue);
}

bool IsPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

bool IsFinitePlace(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

/// Returns whether the signature is there.
bool SerializeSignature(CArchive& ar)
{
    // When storing, the bytes stay as they are and the comparison holds; when loading, they are
    // overwritten by what the file has.
    std::string bytes(kSignature);
    if (ar.IsStoring())
        ar.Write(bytes.data(), bytes.size());
    else
        ar.ReadExactly(bytes.data(), bytes.size());
    return bytes == kSignature;
}

void SerializeHeader(CArchive& ar, DrawingDocument& document)
{
    CDPoint& paper = document.PaperOrigin;
    CDPoint& real = document.RealOrigin;
    ar.Transfer(document.Version, document.Scale, document.DxfUnit, paper.x, paper.y, real.x,
                real.y);
    Require(document.Version >= kLowestStoredVersion && document.Version <= kHighestStoredVersion);
    // The unit has to be above zero because the DXF export divides by it.
    Require(document.Scale >= 1 && IsPositive(document.DxfUnit));
    Require(IsFinitePlace(paper.x, paper.y) && IsFinitePlace(real.x, real.y));
}

void SerializeSheet(CArchive& ar, CPaperSpec& sheet)
{
    ar.Transfer(sheet.Name, sheet.Width, sheet.Height, sheet.OriginX, sheet.OriginY);
    Require(IsPositive(sheet.Width) && IsPositive(sheet.Height));
    Require(IsFinitePlace(sheet.OriginX, sheet.OriginY));
}

void SerializeLineType(CArchive& ar, CLineType2& type)
{
    ar.Transfer(type.Name, type.Type, type.WidthIndex, type.WidthMm, type.Color, type.RevColor,
                type.DxfColorKind, type.NoDelete, type.SegCount);
    // Each slot of both arrays is transferred whatever SegCount says, so the length of a record
    // does not depend on the count.
    for (double& length : type.Segment)
        ar.Transfer(length);
    for (double& scale : type.SenSyakudo)
        ar.Transfer(scale);
    Require(type.SegCount >= 0 && type.SegCount <= CLineType2::kMaxSegments);
}

void StoreLineTypes(CArchive& ar, const CLTypeArray& table)
{
    // The entries go out in the order of their indexes, because objects and layers refer to line
    // types by index.
    ar.WriteCount(static_cast<DWORD>(table.GetSize()));
    for (int index = 0; index < table.GetSize(); ++index)
        SerializeLineType(ar, *table.At(index));
}

void LoadLineTypes(CArchive& ar, CLTypeArray& table)
{
    // A new document already has its solid line type; it has to go first, or the loaded entries
    // would be shifted against the indexes in the file.
    table.InitLType();
    for (DWORD left = ar.ReadCount(); left > 0; --left) {
        auto type = std::make_unique<CLineType2>();
        SerializeLineType(ar, *type);
        // The pen is not among the stored fields, so it is made from them once they are read.
        type->CreatePenDirect(0);
        table.Adopt(std::move(type));
    }
    table.SetSequentialID();
}

void SerializeLayers(CArchive& ar, CLayerActivation& layers, int version)
{
    layers.Serialize(ar);
    if (version >= kVersionLayerSettings)
        return;
    // The old form has only the names. Without the rest, whatever is by layer would change colour.
    for (int index = 0; index < layers.GetCount(); ++index) {
        CLayer& layer = *layers.GetLayer(index);
        ar.Transfer(layer.ExportName, layer.DependLinetypeId, layer.Visible, layer.Enable);
    }
    ar.Transfer(layers.Active);
}

void Serialize(CArchive& ar, DrawingDocument& document)
{
    if (!SerializeSignature(ar))
        throw std::runtime_error("not a Quenda2 drawing");
    SerializeHeader(ar, document);
    SerializeSheet(ar, document.Sheet);
    if (ar.IsStoring())
        StoreLineTypes(ar, document.LineTypes);
    else
        LoadLineTypes(ar, document.LineTypes);
    SerializeLayers(ar, document.Layers, document.Version);
    document.Store.Serialize(ar);
    // If the signature is not found again here, the steps before it have read too much or too
    // little, or the file is damaged.
    Require(SerializeSignature(ar));
    // Closing flushes the archive's buffer, so this has to come before StoreDocument closes the
    // file.
    ar.Close();
}

/// Whether the library leaves objects of that kind out of that form.
bool IsLeftOut(UINT kind, int version)
{
    // Images are missing from a range of forms only: those from kVersionBalloons up to, but not
    // including, the newest. Older forms and the newest one keep them.
    if (kind == kKindImage)
        return version >= kVersionBalloons && version < kVersionNewest;
    return kind == kKindPointMark && version < kVersionFillsAndPointMarks;
}

}  // namespace

Tally StoreDocument(DrawingDocument& document, const CString& path)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store, kBufferSize);
    Serialize(ar, document);
    file.Close();

    Tally leftOut;
    for (const CStroke* object : document.Store.StrokeList) {
        if (IsLeftOut(object->GetStrokeType(), document.Version))
            ++leftOut[KindNameOf(*object)];
    }
    return leftOut;
}

Report LoadDocument(DrawingDocument& document, const CString& path)
{
    CFile file(path, CFile::modeRead);
    // An empty file gets a message of its own, before the reading of the signature would fail on
    // it.
    if (file.GetLength() == 0)
        throw std::runtime_error("the file is empty");
    CArchive ar(&file, CArchive::load, kBufferSize);
    Serialize(ar, document);

    Report report;
    for (const CStroke* object : document.Store.StrokeList) {
        // The library would take the list for corrupt, and draw none of it.
        const int layer = object->GetProperty(kPropLayer);
        // The bound is the capacity of the layer table, not the number of layers loaded.
        Require(layer >= 0 && layer < CLayerActivation::kMaxLayers);
        ++report.taken[KindNameOf(*object)];
    }
    return report;
}

}  // namespace host
