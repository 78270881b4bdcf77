/*
 * Collects the line types, layers and text styles that a DXF file needs and writes them as symbol
 * tables. The constructor takes in what the database defines; Layer and Linetype then return the
 * name to write for a given one, and add an entry when it is new. Since they can extend the
 * tables, all names must have been asked for before Write. The free functions at the end frame any
 * table and name its records, for other sections of the file too.
 */
#include "platform/drawing_db/private/dxf_tables.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/drawing_db/private/dxf_values.h"

namespace {

using Handle = DxfOutput::Handle;

constexpr std::string_view kByBlock = "BYBLOCK";
constexpr std::string_view kContinuous = "CONTINUOUS";
constexpr std::string_view kDefaultLayer = "0";

/// Dashes are positive, gaps negative and dots 0.
struct Pattern {
    std::string_view name;
    // Needed because 0 is a dot: the unused places at the end of the lengths are 0 as well.
    std::size_t count;
    std::array<double, 6> lengths;
};

constexpr Pattern kPatterns[] = {
    {"HIDDEN", 2, {6.35, -3.175}},
    {"DOT", 2, {0, -6.35}},
    {"DASHDOT", 4, {12.7, -6.35, 0, -6.35}},
    {"DIVIDE", 6, {12.7, -6.35, 0, -6.35, 0, -6.35}},
};

std::span<const double> PatternOf(std::string_view name)
{
    const auto* pattern = std::ranges::find(kPatterns, name, &Pattern::name);
    // No pattern means an empty span, which is written with no dashes and a period of 0: a solid
    // line.
    if (pattern == std::end(kPatterns))
        return {};
    return {pattern->lengths.data(), pattern->count};
}

void WriteLinetype(DxfOutput& out, Handle table, std::string_view name)
{
    const std::span<const double> lengths = PatternOf(name);
    double period = 0;
    // Gaps are negative, so their size is added: DASHDOT has 12.7 + 6.35 + 0 + 6.35 = 25.4.
    for (const double length : lengths)
        period += std::abs(length);

    out.BeginRecord("LTYPE", table);
    NameTableRecord(out, "AcDbLinetypeTableRecord", name);
    out.Word(3, "");       // description
    out.Integer(72, 'A');  // the only alignment there is
    out.Integer(73, static_cast<int>(lengths.size()));
    out.Real(40, period);
    for (const double length : lengths) {
        out.Real(49, length);
        out.Integer(74, 0);  // neither shape nor text
    }
}

void WriteLayer(DxfOutput& out, Handle table, const OdDbLayer& layer, Handle plotStyle)
{
    constexpr int kLocked = 4;
    constexpr int kDefaultWeight = -3;
    const bool isColour = layer.colorIndex > 0 && layer.colorIndex < OdDb::kColorByLayer;
    // Any colour outside 1 to 255 becomes the default of a new layer, 7.
    const int colour = isColour ? layer.colorIndex : OdDbLayer().colorIndex;

    out.BeginRecord("LAYER", table);
    NameTableRecord(out, "AcDbLayerTableRecord", layer.name.View(), layer.isLocked ? kLocked : 0);
    // DXF marks a layer that is off by a negative colour, so the colour must not be 0 here. A
    // layer of colour 7 that is off gets -7.
    out.Integer(62, layer.isOff ? -colour : colour);
    out.Word(6, layer.linetype.View());
    out.Integer(370, layer.lineWeight < 0 ? kDefaultWeight : StandardLineWeight(layer.lineWeight));
    out.Reference(390, plotStyle);
}

void WriteTrueTypeFont(DxfOutput& out, const OdDbTextStyleTableRecord::TrueTypeFont& font)
{
    constexpr int kItalic = 0x1000000;
    constexpr int kBold = 0x2000000;
    // Extended data starts with the name of a registered application; the APPID table of the file
    // has a record for this one.
    out.Word(1001, "ACAD");
    out.Text(1000, font.typeface.View());
    // Packs the font into one number: pitch and family in the low byte, the character set in the
    // next, the two style flags above. Bold with character set 128 and pitch 49 gives 0x2008031.
    out.Integer(1071, (font.bold ? kBold : 0) | (font.italic ? kItalic : 0) |
                          (font.charset & 0xFF) << 8 | (font.pitchAndFamily & 0xFF));
}

void WriteStyle(DxfOutput& out, Handle table, const OdDbTextStyleTableRecord& style,
                std::string_view name)
{
    // A shape file is told by its flag and has no name.
    const bool isShapeFile = name.empty();
    out.BeginRecord("STYLE", table);
    NameTableRecord(out, "AcDbTextStyleTableRecord", name, isShapeFile ? 1 : 0);
    out.Real(40, PositiveOr(style.textSize(), 0));
    out.Real(41, LegalWidthFactor(style.xScale()));
    out.Real(50, LegalSlant(style.obliquingAngle()));
    out.Integer(71, 0);  // not mirrored
    out.Real(42, PositiveOr(style.priorSize(), 1));
    out.Text(3, style.fileName().View());
    out.Text(4, style.bigFontFileName().View());
    if (!style.font().typeface.IsEmpty())
        WriteTrueTypeFont(out, style.font());
}

}  // namespace

DxfTables::DxfTables(const OdDbDatabase& database)
{
    // The names are reserved before any layer is defined, because Define already looks up line
    // types. These three are also listed at once, so they are in the table whether used or not.
    for (const std::string_view name : {kByBlock, kByLayer, kContinuous}) {
        linetypeNames_.Reserve(name, name);
        linetypes_.emplace_back(name);
    }
    // An entity without a line type name gets that of its layer.
    linetypeNames_.Reserve("", kByLayer);
    // The patterns are reserved but not put into the table here; Linetype does that when a name is
    // asked for.
    for (const Pattern& pattern : kPatterns)
        linetypeNames_.Reserve(pattern.name, pattern.name);

    // Every drawing has layer "0", and has it first.
    const OdDbLayer plain{OdString(kDefaultLayer)};
    const auto own = std::ranges::find(database.layers(), plain.name, &OdDbLayer::name);
    // Uses the drawing's own layer "0" if it has one, otherwise a plain one with default looks.
    Define(own == database.layers().end() ? plain : *own);
    for (const OdDbLayer& layer : database.layers()) {
        // Skips layer "0", which is already defined, and any later layer of the same name, so the
        // first one holds.
        if (!layerNames_.Find(layer.name.View()))
            Define(layer);
    }

    SymbolNames styleNames;
    for (const OdDbTextStyleTableRecordPtr& style : database.textStyles()) {
        const std::string& name = styleNames.Add(style->getName().View());
        // The first style goes under the standard name whatever it is called, because TextStyle
        // falls back to that name and it must exist in the table.
        if (styles_.empty())
            styles_.emplace_back(style.get(), OdDb::kStandardStyle);
        else
            styles_.emplace_back(style.get(), style->isShapeFile() ? "" : name);
    }
}

std::string_view DxfTables::Layer(const OdString& name)
{
    if (const std::string* saved = layerNames_.Find(name.View()))
        return *saved;
    // A layer that an entity names but the database lacks is created with default looks. An empty
    // name means layer "0".
    return name.IsEmpty() ? kDefaultLayer : Define({name});
}

// Takes the layer by value, as its name and line type are replaced by the ones to be written. The
// returned view refers to the string in layerNames_, not to the layer that is moved away.
std::string_view DxfTables::Define(OdDbLayer layer)
{
    const std::string& saved = layerNames_.Add(layer.name.View());
    const std::string_view linetype = Linetype(layer.linetype);
    layer.name.SetString(saved);
    // A layer cannot take its line type from a layer or a block, so those two become CONTINUOUS.
    layer.linetype.SetString(linetype == kByLayer || linetype == kByBlock ? kContinuous : linetype);
    layers_.push_back(std::move(layer));
    return saved;
}

std::string_view DxfTables::Linetype(const OdString& name)
{
    if (const std::string* saved = linetypeNames_.Find(name.View()))
        return *saved;
    const std::string& saved = linetypeNames_.Add(name.View());
    // Different names can lead to one saved name, as the empty name and BYLAYER do, and the table
    // must list it once.
    if (std::ranges::find(linetypes_, saved) == linetypes_.end())
        linetypes_.push_back(saved);
    return saved;
}

std::string_view DxfTables::TextStyle(const OdDbObjectId& style) const
{
    // Records are compared by address, not by name. An id that is not null but cannot be opened
    // raises OdError.
    const OdDbObject* wanted = style.isNull() ? nullptr : style.safeOpenObject().get();
    for (const auto& [record, name] : styles_) {
        // A shape file has an empty name and cannot serve as the style of a text, so such a text
        // falls back to the standard style, as one without a style does.
        if (record == wanted && !name.empty())
            return name;
    }
    return OdDb::kStandardStyle;
}

void DxfTables::Write(DxfOutput& out, Handle plotStyle) const
{
    // The lists must be complete by now, since the size goes into the table head and later
    // additions would be missing from the file.
    const Handle linetypes = BeginTable(out, "LTYPE", linetypes_.size());
    for (const std::string& name : linetypes_)
        WriteLinetype(out, linetypes, name);
    EndTable(out);

    const Handle layers = BeginTable(out, "LAYER", layers_.size());
    for (const OdDbLayer& layer : layers_)
        WriteLayer(out, layers, layer, plotStyle);
    EndTable(out);

    const Handle styles = BeginTable(out, "STYLE", styles_.size());
    for (const auto& [style, name] : styles_)
        WriteStyle(out, styles, *style, name);
    EndTable(out);
}

Handle BeginTable(DxfOutput& out, std::string_view type, std::size_t count)
{
    // The handle is returned so that each record can name the table as its owner. The caller
    // writes the records next and closes with EndTable.
    const Handle table = out.NewHandle();
    out.Word(0, "TABLE");
    out.Word(2, type);
    out.Reference(5, table);
    out.Reference(330, DxfOutput::kNoOwner);
    out.Subclass("AcDbSymbolTable");
    // The count is only a hint, of 16 bits.
    out.Integer(70, static_cast<int>(std::min<std::size_t>(count, INT16_MAX)));
    return table;
}

void EndTable(DxfOutput& out)
{
    out.Word(0, "ENDTAB");
}

void NameTableRecord(DxfOutput& out, std::string_view subclass, std::string_view name, int flags)
{
    // Belongs right after the record's type, handle and owner; the groups of the particular table
    // follow it.
    out.Subclass("AcDbSymbolTableRecord");
    out.Subclass(subclass);
    out.Word(2, name);
    out.Integer(70, flags);
}
