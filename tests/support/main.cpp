#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // The tests never open a window on the developer's desktop.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
