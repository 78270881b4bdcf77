/*
 * Holds the part of the drawing model that checks what goes in: entities enter the model space,
 * text styles enter their table, and both come back as ids. An id is opened with safeOpenObject,
 * which raises OdError instead of giving a null pointer. The constructor leaves a new drawing with
 * its standard text style already in place.
 */
#include "platform/drawing_db/database.h"

#include <algorithm>

#include "platform/drawing_db/private/symbol_names.h"

OdDbObject::~OdDbObject() = default;

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode /*mode*/) const
{
    OdDbObjectPtr object(object_.lock());
    if (object.isNull())
        throw OdError("The id refers to no drawing object");
    return object;
}

void OdDbEntity::setDatabaseDefaults(const OdDbDatabase* /*database*/)
{
    layer_ = "0";
    linetype_ = "BYLAYER";
    linetypeScale_ = 1;
    colorIndex_ = OdDb::kColorByLayer;
    lineWeight_ = OdDb::kLnWtByLayer;
}

void OdDbPolyline::addVertexAt(unsigned index, const OdGePoint2d& point, double bulge,
                               double startWidth, double endWidth, int /*identifier*/)
{
    // Arcs and widths are refused instead of being flattened silently, since only the points are
    // stored.
    if (bulge != 0 || startWidth > 0 || endWidth > 0)
        throw OdError("A polyline has straight segments without width");
    // An index past the end appends: index 9 in a polyline of 3 vertices inserts at 3.
    vertices_.insert(vertices_.begin() + std::min(index, numVerts()), point);
}

OdDbObjectId OdDbTextStyleTable::getAt(const OdString& name) const
{
    // Both sides are folded, so two spellings that fold alike count as one style.
    const std::u16string wanted = FoldedName(name.View());
    for (const OdDbTextStyleTableRecordPtr& style : records_) {
        if (FoldedName(style->getName().View()) == wanted)
            return OdDbObjectId(style);
    }
    return {};
}

OdDbObjectId OdDbTextStyleTable::add(const OdDbTextStyleTableRecordPtr& style)
{
    // This check keeps the names unique under folding; without it getAt would hide the later of
    // two equal styles.
    if (!getAt(style->getName()).isNull())
        throw OdError("A text style of that name exists");
    return OdDbObjectId(records_.emplace_back(style));
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(const OdDbEntityPtr& entity)
{
    if (entity.isNull())
        throw OdError("There is no entity to append");
    return OdDbObjectId(entities_.emplace_back(entity));
}

OdDbDatabase::OdDbDatabase()
    : modelSpace_(OdDbBlockTableRecord::createObject()),
      textStyles_(OdDbTextStyleTable::createObject())
{
    const OdDbTextStyleTableRecordPtr standard = OdDbTextStyleTableRecord::createObject();
    standard->setName(OdDb::kStandardStyle);
    standard->setFileName("txt");
    standard->setBigFontFileName("extfont2");  // without it, Japanese shows as question marks
    // It becomes the first record, and the DXF tables write the first record under the standard
    // name.
    textStyles_->add(standard);
}
