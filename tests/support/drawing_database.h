#pragma once

#include <vector>

#include "platform/drawing_db/database.h"

/// The entities of class `Entity` that were appended to `database`, in order.
template <class Entity>
std::vector<const Entity*> EntitiesOf(const OdDbDatabase* database)
{
    std::vector<const Entity*> found;
    for (const OdDbEntityPtr& entity : database->entities()) {
        if (const auto* wanted = dynamic_cast<const Entity*>(entity.get()))
            found.push_back(wanted);
    }
    return found;
}
