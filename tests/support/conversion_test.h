/*
 * Lets a test write DXF input to a temporary folder, run the host's command line inside the test
 * process, and look at the exit code, the two streams and the files left behind. Each run replaces
 * `out` and `errors`, so a test has to check them before it runs the host again.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/command/command_line.h"
#include "support/matchers.h"
#include "support/project_files.h"
#include "support/temporary_folder.h"

/// Runs the host's command line on files in a folder of the test's own.
class ConversionTest : public testing::Test {
protected:
    /// The text of a section. In all DXF here a '|' ends a line.
    static std::string Section(const std::string& name, const std::string& groups)
    {
        // Groups must bring their own closing '|', since nothing is put between them and the
        // ENDSEC: "0|POINT|" works, "0|POINT" would run into the next group code.
        return "0|SECTION|2|" + name + "|" + groups + "0|ENDSEC|";
    }

    void WriteDxf(const std::string& name, std::string text) const
    {
        std::replace(text.begin(), text.end(), '|', '\n');
        folder.Write(name, text);
    }

    int RunHost(const std::vector<std::string>& words, bool onTerminal = false)
    {
        std::ostringstream outStream;
        std::ostringstream errorStream;
        const int exitCode = host::RunCommandLine(words, {outStream, errorStream, onTerminal});
        out = outStream.str();
        errors = errorStream.str();
        return exitCode;
    }

    int Convert(const std::string& input, const std::string& output,
                std::vector<std::string> options = {})
    {
        // The command and both paths go in front, so the caller's options end up after them.
        options.insert(options.begin(), {"convert", PathOf(input), PathOf(output)});
        return RunHost(options);
    }

    std::string PathOf(const std::string& name) const { return folder.Native() / name; }

    std::vector<std::string> FilesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Native()))
            names.push_back(entry.path().filename());
        // A directory is listed in no fixed order; sorting lets a test compare with a written-out
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    /// Expects the one line of a failure that is about the file `name`.
    void ExpectFailureAbout(const std::string& name, const std::string& reason) const
    {
        EXPECT_THAT(errors, testing::StartsWith("quenda-host: " + PathOf(name) + ": "));
        EXPECT_THAT(errors, testing::HasSubstr(reason));
        // The first line feed must be the last character. Empty text would pass here, as npos
        // equals 0 - 1, but fails the prefix check above.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1);
        EXPECT_EQ(out, "");
    }

    TemporaryFolder folder;
    std::string out;
    std::string errors;
};
