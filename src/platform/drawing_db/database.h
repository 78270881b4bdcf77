#pragma once

#include <vector>

#include "platform/drawing_db/entities.h"
#include "platform/drawing_db/text_styles.h"

class CFile;

/// The model space: the entities of a drawing, in drawing order.
class PLATFORM_API OdDbBlockTableRecord : public OdCreatable<OdDbBlockTableRecord, OdDbObject> {
public:
    /// The entity is shared, not copied, so it may receive its geometry afterwards.
    OdDbObjectId appendOdDbEntity(const OdDbEntityPtr& entity);
    const std::vector<OdDbEntityPtr>& entities() const { return entities_; }

private:
    std::vector<OdDbEntityPtr> entities_;
};
using OdDbBlockTableRecordPtr = OdSmartPtr<OdDbBlockTableRecord>;

/// The looks that a layer gives to its entities.
struct OdDbLayer {
    OdString name;
    int colorIndex = 7;  ///< 1 to 255.
    OdString linetype = "CONTINUOUS";
    int lineWeight = -1;  ///< In hundredths of a millimetre; negative for the reader's default.
    bool isOff = false;
    bool isLocked = false;
};

/// A drawing for other CAD programs. A new one has the text style `OdDb::kStandardStyle`.
class PLATFORM_API OdDbDatabase : public OdCreatable<OdDbDatabase, OdDbObject> {
public:
    OdDbDatabase();

    /// Opens as an `OdDbBlockTableRecord`.
    OdDbObjectId getModelSpaceId() const { return OdDbObjectId(modelSpace_); }
    /// Opens as an `OdDbTextStyleTable`.
    OdDbObjectId getTextStyleTableId() const { return OdDbObjectId(textStyles_); }

    const std::vector<OdDbEntityPtr>& entities() const { return modelSpace_->entities(); }
    const std::vector<OdDbTextStyleTableRecordPtr>& textStyles() const
    {
        return textStyles_->records();
    }

    /// Of two layers with the very same name, the first holds.
    void addLayer(const OdDbLayer& layer) { layers_.push_back(layer); }
    const std::vector<OdDbLayer>& layers() const { return layers_; }

    /// The drawing unit, as `$INSUNITS` numbers it: 0 none, 1 inch, 4 millimetre, 6 metre.
    int getINSUNITS() const { return units_; }
    void setINSUNITS(int units) { units_ = units; }
    /// The factor on every pattern, besides the entity's own.
    double getLTSCALE() const { return linetypeScale_; }
    void setLTSCALE(double scale) { linetypeScale_ = scale; }

    /// Writes DXF R2000 in code page 932. Raises `CFileException` when the file does.
    ///
    /// The file is valid whatever the database holds. Names that DXF forbids, or cannot tell apart,
    /// are changed as little as possible. The line types HIDDEN, DOT, DASHDOT and DIVIDE get their
    /// usual metric patterns; any other is solid. An entity that has no shape, or whose place is
    /// not finite, is left out: the result is the number of those.
    int writeDxf(CFile& file) const;

private:
    OdDbBlockTableRecordPtr modelSpace_;
    OdDbTextStyleTablePtr textStyles_;
    std::vector<OdDbLayer> layers_;
    int units_ = 0;
    double linetypeScale_ = 1;
};
using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;
