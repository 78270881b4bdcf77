/*
 * Destroying the array deletes its sheets; null items do no harm.
 */
#include "quenda2/core/view/paper.h"

#include "platform/base/items_as.h"

CUserFieldArray::~CUserFieldArray()
{
    for (const CPaperSpec* sheet : ItemsAs<CPaperSpec>(*this))
        delete sheet;
}
