/*
 * Runs a Python script on a DXF file in a child process, with the script, its input and its two
 * outputs as files in a temporary folder. A database is first saved to a folder of its own and
 * then takes the same path.
 */
#include "support/ezdxf.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/drawing_db/database.h"
#include "support/temporary_folder.h"

namespace {

constexpr std::string_view kReadAndAudit = R"(
import ezdxf
doc = ezdxf.readfile(input(), errors="strict")
audit = doc.audit()
assert not audit.errors and not audit.fixes, [e.message for e in audit.errors + audit.fixes]
msp = doc.modelspace()
)";

}  // namespace

std::string RunEzdxf(const CString& path, std::string_view script)
{
    const TemporaryFolder folder;
    folder.Write("judge.py", std::string(kReadAndAudit).append(script));
    // The command changes folder before Python starts, so a relative path would no longer lead to
    // the file.
    folder.Write("path", std::filesystem::absolute(ToNativePath(path)).string());

    const std::string command = "cd '" + folder.Native().string() +
                                "' && /usr/bin/python3 -X utf8 judge.py <path >output 2>errors";
    // A failed assert or any other exception makes Python exit with 1, and its traceback is then
    // the message of the failure.
    EXPECT_EQ(std::system(command.c_str()), 0) << folder.Read("errors");
    return folder.Read("output");
}

std::string RunEzdxf(const OdDbDatabase* database, std::string_view script)
{
    const TemporaryFolder folder;
    const CString path = folder.PathOf("drawing.dxf");
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    database->writeDxf(file);
    file.Close();
    return RunEzdxf(path, script);
}
