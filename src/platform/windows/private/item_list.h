#pragma once

#include <QAbstractItemModel>

/// What `ItemListControl` needs of its widget. Changes made through it are not notified.
class ItemList {
public:
    /// The role under which the model holds an item's value.
    static constexpr int kDataRole = Qt::UserRole;

    virtual ~ItemList() = default;

    virtual QAbstractItemModel& Items() const = 0;
    /// -1 is none.
    virtual int Selection() const = 0;
    virtual void Select(int index) = 0;
    virtual void Insert(int index, const QString& text, quintptr value) = 0;
    virtual void Remove(int first, int count) = 0;
};
