#include <csignal>

#include <sys/resource.h>

#include "support/conversion_test.h"

namespace {

constexpr const char* kOldWork = "years of work";

/// Saves the example over an older file, in a process of its own that runs out of room.
class InterruptedSave : public ConversionTest, public testing::WithParamInterface<const char*> {
protected:
    /// Room for none of the new file, for half of it, and for all but its last byte.
    std::vector<rlim_t> TooLittleRoom()
    {
        EXPECT_EQ(Convert(kExample, name), 0) << errors;
        const rlim_t size = folder.Read(name).size();
        folder.Write(name, kOldWork);
        return {0, size / 2, size - 1};
    }

    /// `whenFull` is called at the write that passes `room` bytes, which then fails.
    [[noreturn]] void SaveWithin(rlim_t room, void (*whenFull)(int))
    {
        const rlimit limit = {room, room};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, whenFull);
        _exit(Convert(kExample, name));
    }

    const std::string name = std::string("drawing.") + GetParam();
};

TEST_P(InterruptedSave, ByAKillLeavesTheOldFileWholeAndTheNextSaveWorks)
{
    for (const rlim_t room : TooLittleRoom()) {
        EXPECT_EXIT(SaveWithin(room, [](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL),
                    "");
        EXPECT_EQ(folder.Read(name), kOldWork) << room;
    }
    EXPECT_EQ(Convert(kExample, name), 0) << errors;
    EXPECT_EQ(Convert(name, "again.qnd"), 0) << errors;
}

TEST_P(InterruptedSave, ByAFullDiskFailsAndLeavesOnlyTheOldFile)
{
    for (const rlim_t room : TooLittleRoom()) {
        EXPECT_EXIT(SaveWithin(room, SIG_IGN), testing::ExitedWithCode(host::kExitFailure), "");
        EXPECT_EQ(folder.Read(name), kOldWork) << room;
        EXPECT_THAT(FilesInFolder(), testing::ElementsAre(name));
    }
}

INSTANTIATE_TEST_SUITE_P(Host, InterruptedSave, testing::Values("qnd", "dxf"),
                         [](const auto& format) { return format.param; });

}  // namespace
