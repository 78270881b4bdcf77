#pragma once

#include <vector>

#include "quenda2/core/object_list.h"

/// For the lists that blocks and hatches own. These differ from the list's own operations in what
/// matters when a list is the only owner of its objects, and may lie inside another such list.
namespace members {

/// The object that each copy was made of, in the copies' order. An object that cannot be copied
/// has no copy, and so no place here.
using Sources = std::vector<const CStroke*>;

/// Unlike `CMyObList::Copy` it measures nothing, which would be repeated at each level of nesting.
/// `sources`, if given, receives the object of each copy.
OwnedList Copied(const CMyObList& list, const CDPoint& displacement = kOrigin,
                 Sources* sources = nullptr);

/// Each copy's scale is divided by the x factor. A block keeps its own factors, times these.
OwnedList Magnified(const CMyObList& list, const CDPoint& factor, const CDPoint& base, int adapt,
                    Sources* sources = nullptr);

/// Draws without dispatching messages and without vertex marks, and never empties the list.
void Draw(CMyObList& list, CDC* dc, CWnd* view, const CDPoint* offset, int mode);

/// Roughly the memory that a copy of the objects takes, in points.
double WeightOf(const CMyObList& list);
constexpr double kWeightOfALine = 10;

}  // namespace members
