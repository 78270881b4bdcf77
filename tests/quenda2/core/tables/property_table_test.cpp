/*
 * Checks that a property table keeps, of the object, text and number passed to Set, just the one
 * its kind calls for, and that tables can be reached by name.
 */
#include "quenda2/core/tables/property_table.h"

#include "support/matchers.h"

namespace {

TEST(PropertyTable, KeepsOnlyTheValueOfItsKind)
{
    CVect stored;
    for (const int kind : {0, 1, 2, 3, 4}) {
        CPropTable table(kind);
        table.Set(5, nullptr, "older", 1);
        table.Set(5, &stored, "text", 2.5);

        CObject* object = nullptr;
        CString text;
        double number = 0;
        EXPECT_EQ(table.Get(5, &object, &text, &number), kind);
        // A missing key still reports the kind and must leave the results of the call before it
        // untouched, as the checks below rely on them.
        EXPECT_EQ(table.Get(6, &object, &text, &number), kind);
        EXPECT_EQ(object, kind == CPropTable::kObjects ? &stored : nullptr);
        EXPECT_EQ(text, kind == CPropTable::kStrings ? "text" : "");
        EXPECT_EQ(number, kind == CPropTable::kNumbers ? 2.5 : 0);
    }
}

TEST(PropertyTable, IsReachedByItsName)
{
    CPropTable widths(CPropTable::kNumbers);
    const PropTables tables = {{"widths", &widths}};
    double number = 0;
    EXPECT_EQ(SetPropTableValue(tables, "widths", 5, nullptr, "", 2.5), 1);
    // An unknown table name gives 0 on writing and reading.
    EXPECT_EQ(SetPropTableValue(tables, "other", 5, nullptr, "", 9), 0);
    EXPECT_EQ(GetPropTableValue(tables, "other", 5, nullptr, nullptr, &number), 0);
    EXPECT_EQ(GetPropTableValue(tables, "widths", 5, nullptr, nullptr, &number), 3);
    EXPECT_EQ(number, 2.5);
}

}  // namespace
