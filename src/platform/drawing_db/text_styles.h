#pragma once

#include <vector>

#include "platform/drawing_db/object.h"

namespace OdDb {
/// The text style that every drawing has.
constexpr const char* kStandardStyle = "STANDARD";
}  // namespace OdDb

/// A named font with the default proportions of its texts.
class PLATFORM_API OdDbTextStyleTableRecord
    : public OdCreatable<OdDbTextStyleTableRecord, OdDbObject> {
public:
    struct TrueTypeFont {
        OdString typeface;  ///< Empty when the style has only its font files.
        bool bold = false;
        bool italic = false;
        int charset = 0;
        int pitchAndFamily = 0;
    };

    const OdString& getName() const { return name_; }
    void setName(const OdString& name) { name_ = name; }
    bool isShapeFile() const { return isShapeFile_; }
    void setIsShapeFile(bool isShapeFile) { isShapeFile_ = isShapeFile; }

    /// The fixed height of texts, or 0 when each has its own.
    double textSize() const { return textSize_; }
    void setTextSize(double size) { textSize_ = size; }
    double xScale() const { return xScale_; }
    void setXScale(double scale) { xScale_ = scale; }
    /// The height last used.
    double priorSize() const { return priorSize_; }
    void setPriorSize(double size) { priorSize_ = size; }
    /// In radians.
    double obliquingAngle() const { return obliquingAngle_; }
    void setObliquingAngle(double angle) { obliquingAngle_ = angle; }

    const OdString& fileName() const { return fileName_; }
    void setFileName(const OdString& name) { fileName_ = name; }
    /// The font file for double-byte characters.
    const OdString& bigFontFileName() const { return bigFontFileName_; }
    void setBigFontFileName(const OdString& name) { bigFontFileName_ = name; }
    const TrueTypeFont& font() const { return font_; }
    void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
    {
        font_ = {typeface, bold, italic, charset, pitchAndFamily};
    }

private:
    OdString name_;
    bool isShapeFile_ = false;
    double textSize_ = 0;
    double xScale_ = 1;
    double priorSize_ = 2.5;
    double obliquingAngle_ = 0;
    OdString fileName_;
    OdString bigFontFileName_;
    TrueTypeFont font_;
};
using OdDbTextStyleTableRecordPtr = OdSmartPtr<OdDbTextStyleTableRecord>;

/// The text styles of a database. Names are compared without regard to case.
class PLATFORM_API OdDbTextStyleTable : public OdCreatable<OdDbTextStyleTable, OdDbObject> {
public:
    /// A null id when there is no such style.
    OdDbObjectId getAt(const OdString& name) const;
    /// Raises `OdError` when the name is taken.
    OdDbObjectId add(const OdDbTextStyleTableRecordPtr& style);

    const std::vector<OdDbTextStyleTableRecordPtr>& records() const { return records_; }

private:
    std::vector<OdDbTextStyleTableRecordPtr> records_;
};
using OdDbTextStyleTablePtr = OdSmartPtr<OdDbTextStyleTable>;
