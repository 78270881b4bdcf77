/*
 * Checks the application object's surroundings without a window: profile values in an ini file,
 * lookup of strings and bitmaps through the chain of resource tables, and message boxes where
 * there is no display. Resource tables join the chain through an application or a library object
 * and leave it with that object.
 */
#include "platform/windows/application.h"

#include <QByteArray>

#include <gmock/gmock.h>

#include "platform/graphics/bitmap.h"
#include "platform/windows/message_box.h"
#include "platform/windows/resources.h"
#include "support/temporary_folder.h"

namespace {

TEST(ApplicationProfile, LastsFromOneApplicationToTheNext)
{
    const TemporaryFolder folder;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder.Native().c_str());
    const std::vector<BYTE> bytes = {0, 255, 10, 0};

    // The temporary application is gone at the end of this statement, so the later reads can get
    // the value only from the file. Bytes are stored as hexadecimal, which keeps zeros and the
    // line feed (10) intact.
    EXPECT_TRUE(CWinApp("one").WriteProfileBinary("Section", "Entry", bytes));

    EXPECT_THAT(folder.Read("one.ini"), testing::HasSubstr("Entry=00ff0a00"));
    EXPECT_EQ(CWinApp("one").GetProfileBinary("Section", "Entry"), bytes);
    EXPECT_EQ(CWinApp("one").GetProfileBinary("Section", "Other"), std::nullopt);
    EXPECT_EQ(CWinApp("two").GetProfileBinary("Section", "Entry"), std::nullopt);
    qputenv("XDG_CONFIG_HOME", before);
}

TEST(ResourceChain, PutsTheApplicationBeforeTheLibraries)
{
    ResourceTable library;
    library.strings = {{900, "library"}, {901, "線種"}};
    ResourceTable own;
    own.strings = {{900, "application"}};
    const CWinApp application("test", &own);
    {
        const CDynLinkLibrary link({&library});
        EXPECT_EQ(LoadResourceString(900), "application");
        EXPECT_EQ(LoadResourceString(901), "線種"_sjis);
    }
    // The library left the chain at the end of the block, and a string that is not found is empty.
    EXPECT_EQ(LoadResourceString(901), "");
}

TEST(ResourceChain, TurnsCharactersIntoPixels)
{
    ResourceTable table;
    table.bitmaps[900] = {{{'r', RGB(255, 0, 0)}}, {"  r", "r"}};
    const CDynLinkLibrary link({&table});
    CBitmap bitmap;

    ASSERT_TRUE(LoadResourceBitmap(900, bitmap));

    // The longest row gives the width and the number of rows the height; the missing end of a
    // shorter row is white.
    EXPECT_EQ(bitmap.GetSize(), CSize(3, 2));
    EXPECT_EQ(bitmap.GetPixel(2, 0), RGB(255, 0, 0));
    EXPECT_EQ(bitmap.GetPixel(2, 1), kWhite);
}

TEST(MessageBoxWithoutDisplay, GoesToStandardErrorAndAnswersOk)
{
    testing::internal::CaptureStderr();
    // There is nobody to ask, so the answer is OK even though Cancel is offered. The Shift_JIS
    // text comes out as UTF-8.
    EXPECT_EQ(AfxMessageBox("失敗"_sjis, MB_OKCANCEL), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "失敗\n");
}

}  // namespace
