/*
 * Runs the real program in its own process on a virtual X display, with a shell script as the user
 * that sends keys and clicks through xdotool. RunUser joins the common start, which brings up the
 * display, with the script of the test and fails if any step of it fails. The tests then judge the
 * files that the program left behind. This covers the keyboard focus between window and dialogs,
 * which depends on a real display.
 */
#include <cstdlib>

#include "support/conversion_test.h"
#include "support/gml_text.h"

namespace {

/// The start of each user's script, which runs in the test's folder with the program as its
/// argument. Every step waits for its effect to show on the display; `timeout` only ends a run that
/// has failed.
constexpr char kDisplay[] = R"sh(
set -eu
trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
unset QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$PWD

until_true() {
    until "$@"; do
        kill -0 "$awaited"
        sleep 0.05
    done
}
is_titled() { xdotool search --onlyvisible --name "^Quenda2.*$1"; }
has_ended() { ! kill -0 "$awaited" 2>/dev/null; }

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>display &
awaited=$!
until_true grep -qs . display
DISPLAY=:$(<display)
export DISPLAY
)sh";

// Deletes the middle line, saves, keeps a copy as deleted.qnd, then opens and leaves a dialog,
// undoes, saves again and quits. until_true repeats a step until it succeeds, so each step has to
// do no harm when it runs twice.
constexpr char kEditingUser[] = R"sh(
is_saved() { is_titled '\[plan.qnd]'; }
is_changed() { is_titled '\[plan.qnd \*]'; }
is_open() { xdotool search --onlyvisible --name '^(開く|Open)$'; }
# A dialog may show before it takes the keys, and the window may take them back after the dialog
# has gone. A second undo finds nothing to undo.
escapes_the_dialog() {
    xdotool key Escape
    ! is_open
}
undoes() {
    xdotool key ctrl+z
    is_changed
}
# The title is there before the drawing is, so the first attempts may hit nothing.
deletes_the_middle_line() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus "$window" mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) \
        click 1 key Delete
    is_changed
}

"$1" view plan.qnd &
awaited=$!
until_true is_saved
window=$(is_saved)
until_true deletes_the_middle_line
xdotool key ctrl+s
until_true is_saved
cp plan.qnd deleted.qnd
# The keys go to the window again once a dialog has gone, even with no desktop to see to that.
xdotool key ctrl+o
until_true is_open
until_true escapes_the_dialog
until_true undoes
xdotool key ctrl+s ctrl+q
wait "$awaited"
)sh";

// The key is sent only once, so the dialog has to take it however early it comes. The loop allows
// about 100 times 0.05 s, or five seconds, for the host to end, and it must end with status 1.
constexpr char kCancellingUser[] = R"sh(
is_in_progress() { xdotool search --onlyvisible --name '^KORVEL$'; }

# No window lies under the pointer, so none has the keys unless it takes them.
xdotool mousemove 1279 899
"$1" view --zone 9 FG-GML-533946-Cntr-20250701-0001.xml 2>errors &
awaited=$!
until_true is_in_progress
# At once, before the dialog may have been given the keys. The host then has to end soon: else the
# map was read to its end.
xdotool key Escape
for attempt in $(seq 100); do has_ended || sleep 0.05; done
has_ended
status=0
wait "$awaited" || status=$?
test "$status" = 1
)sh";

// Ctrl+Q is repeated for about ten seconds, since keys sent while the progress dialog is up don't
// reach the window. The final wait fails the script unless the host ends with status 0.
constexpr char kQuittingUser[] = R"sh(
xdotool mousemove 1279 899
"$1" view --zone 9 FG-GML-533946-Cntr-20250701-0001.xml &
awaited=$!
until_true is_titled FG-GML
# The progress dialog has the keys while the map is read, and the window takes them back after.
for attempt in $(seq 100); do
    has_ended || { xdotool key ctrl+q; sleep 0.1; }
done
has_ended
wait "$awaited"
)sh";

class RealWindow : public ConversionTest {
protected:
    /// Runs the script of `user` after the start of the display.
    void RunUser(const char* user)
    {
        folder.Write("user.sh", std::string(kDisplay) + user);
        // The script gets the program as $1. The quotes keep paths with spaces whole, and all
        // output goes to the log, which is shown if the run fails.
        const std::string command = "cd '" + folder.Native().string() +
                                    "' && timeout 240 bash user.sh '" + kHostProgram +
                                    "' >log 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << folder.Read("log");
    }

    /// A map of `contours` contours of a hundred positions each.
    void WriteMap(int contours)
    {
        std::string positions;
        // Latitude and longitude both grow a little with each step, from 35.6700 139.750000 to
        // 35.6799 139.750099. The padding to a fixed width keeps the digits in their decimal
        // places.
        for (int i = 0; i < 100; ++i)
            positions += CString::Formatted("35.%04d 139.%06d\n", 6700 + i, 750000 + i).GetString();
        std::string features;
        for (int i = 0; i < contours; ++i)
            features += GmlContour(positions, "10");
        folder.Write(kMapName, GmlDataset(features));
    }

    static constexpr char kMapName[] = "FG-GML-533946-Cntr-20250701-0001.xml";
};

TEST_F(RealWindow, SelectsDeletesUndoesAndSaves)
{
    // Three upright lines at x = 0, 4 and 8: the middle one runs through the centre of the fitted
    // drawing, which is where the script clicks.
    WriteDxf("plan.dxf",
             Section("ENTITIES", "0|LINE|10|0|20|0|11|0|21|10|0|LINE|10|4|20|0|11|4|21|10|"
                                 "0|LINE|10|8|20|0|11|8|21|10|") +
                 "0|EOF|");
    ASSERT_EQ(Convert("plan.dxf", "plan.qnd"), 0);
    const std::string original = folder.Read("plan.qnd");
    RunUser(kEditingUser);

    ASSERT_EQ(Convert("deleted.qnd", "deleted.dxf"), 0);
    // The copy was taken after the deletion was saved, so two of the three lines are left in it.
    EXPECT_THAT(out, testing::HasSubstr(": 2 polyline\n"));
    // Undoing and saving must give back the same bytes as before the deletion.
    EXPECT_TRUE(folder.Read("plan.qnd") == original);
}

TEST_F(RealWindow, EscapeCancelsAnImportAtOnce)
{
    // A million positions take seconds to convert.
    WriteMap(10'000);
    RunUser(kCancellingUser);
    EXPECT_EQ(folder.Read("errors"), "quenda-host: " + std::string(kMapName) + ": cancelled\n");
}

TEST_F(RealWindow, TakesTheKeysBackAfterAnImport)
{
    // A tenth of the positions in the cancelled import, as this map has to be read to its end
    // before the window can quit.
    WriteMap(1'000);
    RunUser(kQuittingUser);
}

TEST_F(RealWindow, IsRefusedInOneLineWhenTheDisplayIsOutOfReach)
{
    // Without the two platform variables Qt has to go by DISPLAY, which names a display that isn't
    // there.
    const std::string command =
        std::string("env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=unix:59000 '") +
        kHostProgram + "' view 2>'" + folder.Native().string() + "/log'";

    // std::system returns a wait status, from which WEXITSTATUS takes the exit code.
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    EXPECT_EQ(folder.Read("log"), "quenda-host: view needs a display\n");
}

}  // namespace
