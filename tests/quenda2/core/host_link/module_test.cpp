/*
 * Checks that the library's strings, dialogs, bitmaps and runtime classes can be found without any
 * call to set it up, and that a later call puts its resources ahead of those of a library linked
 * in the meantime.
 */
#include "quenda2/core/host_link/module.h"

#include <gtest/gtest.h>

#include "platform/base/object.h"
#include "platform/windows/resources.h"
#include "quenda2/resources/resource_ids.h"

namespace {

TEST(Module, JoinsTheHostWhenLoaded)
{
    // Nothing here has been asked to register the library: loading it did.
    EXPECT_EQ(LoadResourceString(kProductNameString), "KORVEL");
    for (const UINT dialog :
         {kLineTypeDialog, kDashLengthsDialog, kProgressDialog, kLineTypeListDialog, kColorPopup})
        EXPECT_NE(FindDialogTemplate(dialog), nullptr) << dialog;
    for (UINT icon = kEditableIcon; icon <= kLockedIcon; ++icon)
        EXPECT_NE(FindBitmap(icon), nullptr) << icon;
    for (const char* name : {"CStroke", "CLine", "CSizeAngle", "CPulloutBalloon", "CLayer"})
        EXPECT_NE(CRuntimeClass::FromName(name), nullptr) << name;
}

TEST(Module, JoinsAgainAheadOfALibraryThatCameLater)
{
    // Declared before the link that takes its address, so the table outlives the link.
    ResourceTable hostLibrary;
    hostLibrary.strings = {{kProductNameString, "HOST"}};
    const CDynLinkLibrary link({&hostLibrary});
    EXPECT_EQ(LoadResourceString(kProductNameString), "HOST");

    // Both tables have a string under this id, so the lookup changes only because joining again
    // moves the library to the front.
    InitQuenda2Dll();

    EXPECT_EQ(LoadResourceString(kProductNameString), "KORVEL");
}

}  // namespace
