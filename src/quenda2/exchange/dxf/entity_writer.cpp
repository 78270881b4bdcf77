/*
 * Works out an object's export attributes once, in the constructor, and puts them on each entity
 * that is then appended to the model space. The database is held by a plain pointer, so the caller
 * must keep it alive as long as the writer.
 */
#include "quenda2/exchange/dxf/entity_writer.h"

#include "platform/drawing_db/database.h"

namespace dxf {

EntityWriter::EntityWriter(const CStroke& object, const OdSmartPtr<OdDbDatabase>& database,
                           double scale, const CDPoint* origin, const CDPoint* base,
                           const CString& layer, CPen* pen, CLineType2* lineType)
    : database_(database.get()),
      scale_(scale),
      origin_(origin ? *origin : kOrigin),
      base_(base ? *base : kOrigin)
{
    object.WriteDxfLayerAndLinetype(&attributes_, layer, pen, scale, lineType);
}

void EntityWriter::AppendToModelSpace(const OdDbEntityPtr& entity) const
{
    // The defaults come first, since they would overwrite the attributes set below. A colour of -1
    // leaves the default in place, while 0 is set.
    entity->setDatabaseDefaults(database_);
    if (!attributes_.Layer.IsEmpty())
        entity->setLayer(attributes_.Layer);
    if (attributes_.Color >= 0)
        entity->setColorIndex(attributes_.Color);
    if (attributes_.LineTypeScale >= 0)
        entity->setLinetypeScale(attributes_.LineTypeScale);
    if (!attributes_.LineType.IsEmpty())
        entity->setLinetype(attributes_.LineType);
    if (attributes_.LineWeight >= 0)
        entity->setLineWeight(attributes_.LineWeight);

    if (database_) {
        const OdDbBlockTableRecordPtr modelSpace =
            database_->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        modelSpace->appendOdDbEntity(entity);
    }
}

}  // namespace dxf
