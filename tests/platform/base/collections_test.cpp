/*
 * Checks the linked list CObList and the array CStringArray through their public calls. The list
 * tests walk forwards and backwards after changes, because a wrong back link does not show in a
 * forward walk.
 */
#include <gmock/gmock.h>

#include "platform/base/array.h"
#include "platform/base/list.h"

namespace {

using testing::ElementsAre;

struct Item : CObject {};

TEST(ObjectList, KeepsItsLinksThroughInsertingAndRemoving)
{
    Item a;
    Item b;
    Item c;
    CObList list;
    // Gives a, c and then a, b, c. Appending the list to itself must stop after the three items
    // that it held at the start, or it would never end.
    list.InsertBefore(list.AddTail(&c), &a);
    list.InsertAfter(list.FindIndex(0), &b);
    list.AddTail(&list);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(&a, &b, &c, &a, &b, &c));

    // Find gives the first b, so a, c, a, b, c remain; without head and tail that is c, a, b.
    list.RemoveAt(list.Find(&b));
    EXPECT_EQ(list.RemoveHead(), &a);
    EXPECT_EQ(list.RemoveTail(), &c);
    std::vector<CObject*> backwards;
    for (POSITION at = list.GetTailPosition(); at;)
        backwards.push_back(list.GetPrev(at));
    EXPECT_THAT(backwards, ElementsAre(&b, &a, &c));
    EXPECT_EQ(list.FindIndex(3), nullptr);

    list.RemoveAll();
    EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
}

TEST(ObjectList, SplicingMovesEveryItemAndLinksBothWays)
{
    Item a;
    Item b;
    CObList list;
    CObList other;
    // The first round splices into an empty list, the second behind an existing tail. The removal
    // count of the emptied list has to change, as its items have left it.
    for (Item* item : {&a, &b}) {
        other.AddTail(item);
        const auto removals = other.GetRemovalCount();
        list.SpliceTail(other);
        EXPECT_NE(other.GetRemovalCount(), removals);
        EXPECT_TRUE(other.IsEmpty());
    }
    // Splicing an empty list, or a list into itself, must change nothing.
    list.SpliceTail(other);
    list.SpliceTail(list);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(&a, &b));
    EXPECT_EQ(list.RemoveTail(), &b);
    EXPECT_EQ(list.GetTail(), &a);
}

TEST(Array, RaisesOutsideItsBounds)
{
    CStringArray array;
    array.SetAtGrow(1, "b");
    EXPECT_EQ(array.GetSize(), 2);
    EXPECT_THROW(array.GetAt(2), CInvalidArgException);
    EXPECT_THROW(array.SetAtGrow(-1, ""), CInvalidArgException);
    EXPECT_THROW(array.SetSize(-1), CInvalidArgException);
}

}  // namespace
