#include <QImage>
#include <cstdlib>

#include <sys/wait.h>

#include "support/conversion_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class HostCommand : public ConversionTest {
protected:
    /// Runs a shell command in the folder, where `$HOST` is the real program.
    int Shell(const std::string& command) const
    {
        const std::string line =
            "cd '" + folder.Native().string() + "' && HOST='" + kHostProgram + "' && " + command;
        return WEXITSTATUS(std::system(line.c_str()));
    }

    /// A red bar along the bottom and a blue one up the right, twice as wide as high, far from the
    /// origin.
    void WriteCorner() const
    {
        WriteDxf("corner.dxf", Section("ENTITIES", "0|LINE|62|1|370|100|10|9000|20|0|11|9200|21|0|"
                                                   "0|LINE|62|5|370|100|10|9200|11|9200|21|100|"));
    }

    /// The box round the pixels of that colour.
    QRect BoxOf(const std::string& picture, QRgb colour) const
    {
        const QImage image(QString::fromStdString(PathOf(picture)));
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == colour)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }
};

TEST_F(HostCommand, ExitsWith2OnWrongUsageAndSaysWhy)
{
    const struct {
        std::vector<std::string> words;
        const char* reason;
    } cases[] = {
        {{}, "command is missing"},
        {{"draw", "a.dxf"}, "no command 'draw'"},
        {{"convert", "a.dxf"}, "an input and an output"},
        {{"convert", "a.dxf", "b.dxf", "c.png"}, "cannot convert 2 files"},
        {{"convert", "a.png", "b.dxf"}, "cannot convert a.png"},
        {{"convert", "a.dxf", "b.dwg"}, "cannot write b.dwg"},
        {{"convert", "--zoom", "2", "a.dxf", "b.png"}, "no option --zoom"},
        {{"convert", "a.dxf", "b.png", "--scale"}, "--scale needs"},
        {{"convert", "--scale=1.5", "a.dxf", "b.png"}, "not '1.5'"},
        {{"convert", "--scale", "0", "a.dxf", "b.png"}, "not '0'"},
        {{"convert", "--unit-mm", "nan", "a.dxf", "b.png"}, "not 'nan'"},
        {{"convert", "--zone", "20", "a.dxf", "b.png"}, "not '20'"},
        {{"convert", "--doc-version", "99", "a.dxf", "b.qnd"}, "not '99'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunHost(c.words), 2) << c.reason;
        EXPECT_THAT(errors, HasSubstr(c.reason));
    }
    EXPECT_EQ(RunHost({"convert", "--", "-a.dxf", "b.png"}), 1);
    EXPECT_EQ(RunHost({"--help"}), 0);
    EXPECT_THAT(out, HasSubstr("--doc-version"));
}

TEST_F(HostCommand, ShowsProgressOnlyOnATerminalAndWipesIt)
{
    ASSERT_EQ(RunHost({"convert", kExample, PathOf("out.qnd")}, true), 0);
    EXPECT_THAT(errors, HasSubstr("Reading ... 100 %"));
    EXPECT_THAT(errors, testing::EndsWith("\r\x1B[K"));

    ASSERT_EQ(Convert(kExample, "out.qnd"), 0);
    EXPECT_EQ(errors, "");
}

TEST_F(HostCommand, DrawsAPictureWithoutADisplay)
{
    WriteCorner();
    ASSERT_EQ(Shell("env -u QT_QPA_PLATFORM DISPLAY=:nowhere "
                    "\"$HOST\" convert corner.dxf out.png > said"),
              0);

    // 95 % of the 2480 pixels across, and half that upwards from the middle of the 1754.
    const QRect red = BoxOf("out.png", qRgb(255, 0, 0));
    const QRect blue = BoxOf("out.png", qRgb(0, 0, 255));
    EXPECT_NEAR(red.left(), 62, 2);
    EXPECT_NEAR(red.center().y(), 1466, 2);
    EXPECT_NEAR(blue.center().x(), 2418, 2);
    EXPECT_NEAR(blue.top(), 288, 2);
}

TEST_F(HostCommand, PrintsFittedToA3WithRealLineWidths)
{
    WriteCorner();
    ASSERT_EQ(Convert("corner.dxf", "out.pdf"), 0) << errors;
    // Five pixels to the millimetre.
    ASSERT_EQ(Shell("pdftoppm -r 127 -aaVector no -png -singlefile out.pdf page"), 0);

    const QRect red = BoxOf("page.png", qRgb(255, 0, 0));
    const QRect blue = BoxOf("page.png", qRgb(0, 0, 255));
    EXPECT_NEAR(red.left(), 10 * 5, 3);
    EXPECT_NEAR(red.center().y(), 248.5 * 5, 3);
    EXPECT_NEAR(red.height(), 1 * 5, 1);
    EXPECT_NEAR(blue.center().x(), 410 * 5, 3);
    EXPECT_NEAR(blue.top(), 48.5 * 5, 3);
}

TEST_F(HostCommand, LeavesTheOldFileWholeWhenWritingFails)
{
    for (const std::string name : {"old.dxf", "old.qnd", "old.png", "old.pdf"}) {
        SCOPED_TRACE(name);
        folder.Write(name, "years of work");
        EXPECT_EQ(Shell(std::string("ulimit -f 1 && \"$HOST\" convert '") + kExample + "' " + name +
                        " 2> said"),
                  1);
        EXPECT_THAT(folder.Read("said"), testing::StartsWith("quenda-host: " + name + ": "));
        EXPECT_EQ(folder.Read(name), "years of work");
        EXPECT_THAT(FilesInFolder(), ElementsAre(name, "said"));
        fs::remove(PathOf(name));
    }
    EXPECT_EQ(Convert(kExample, "nowhere/out.dxf"), 1);
    ExpectFailureAbout("nowhere/out.dxf", "No such file");
}

TEST_F(HostCommand, ReplacesAFileThroughItsLinkAndKeepsItsPermissions)
{
    constexpr auto kPrivate =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    WriteCorner();
    fs::permissions(PathOf("corner.dxf"), kPrivate);
    fs::create_symlink("corner.dxf", PathOf("link.dxf"));

    ASSERT_EQ(Convert("corner.dxf", "link.dxf"), 0) << errors;

    EXPECT_TRUE(fs::is_symlink(PathOf("link.dxf")));
    EXPECT_THAT(folder.Read("corner.dxf"), HasSubstr("POLYLINE"));
    EXPECT_EQ(fs::status(PathOf("corner.dxf")).permissions(), kPrivate);
}

TEST_F(HostCommand, ReplacesNeitherAPipeNorALinkThatLeadsToNoFileYet)
{
    WriteCorner();
    fs::create_symlink("new.qnd", PathOf("link.qnd"));
    ASSERT_EQ(Convert("corner.dxf", "link.qnd"), 0) << errors;
    EXPECT_TRUE(fs::is_symlink(PathOf("link.qnd")));

    fs::create_symlink("/dev/fd/3", PathOf("pipe.qnd"));
    ASSERT_EQ(Shell("\"$HOST\" convert corner.dxf pipe.qnd 3>&1 > said | cat > piped"), 0);
    EXPECT_THAT(folder.Read("piped"), testing::StartsWith("QUENDA"));
    EXPECT_EQ(folder.Read("piped"), folder.Read("new.qnd"));
}

TEST_F(HostCommand, FailsInOneLineWhateverTheName)
{
    EXPECT_EQ(Convert("two\nlines.dxf", "out.qnd"), 1);
    ExpectFailureAbout("two?lines.dxf", "No such file");
    EXPECT_EQ(Convert("missing.xml", "out.qnd", {"--zone", "9"}), 1);
    ExpectFailureAbout("missing.xml", "No such file");
}

}  // namespace
