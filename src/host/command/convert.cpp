/*
 * Converts drawings by reading the inputs into the document of a windowless host and writing that
 * document out. The arguments are checked first, so a wrong command line fails before the
 * conversion starts. The report and the tally that the two steps return feed the summary printed
 * at the end.
 */
#include "host/command/convert.h"

#include "host/files/drawing_files.h"
#include "host/windowless_host.h"
#include "platform/graphics/display.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string NameOf(std::span<const fs::path> files)
{
    return files.size() == 1 ? AsPlainLine(files.front()) : std::to_string(files.size()) + " files";
}

void CheckFormats(std::span<const fs::path> inputs, const fs::path& output)
{
    if (!CanOpen(inputs))
        throw UsageError("cannot convert " + NameOf(inputs) +
                         ": give one .dxf, one .qnd or FG-GML .xml files");
    if (!CanSave(output))
        throw UsageError("cannot write " + output.string() + ": give a .png, .pdf, .dxf or .qnd");
}

Report Open(DrawingDocument& document, std::span<const fs::path> inputs,
            const ImportOptions& options, const Console& console)
{
    // The meter refers to this line, so the line stays until the reading is over; its destructor
    // then wipes it, also when an exception passes.
    const ProgressLine line(console, "Reading");
    return OpenDrawing(document, inputs, options, line.Meter());
}

Tally Save(DrawingDocument& document, const fs::path& output, const Console& console)
{
    const ProgressLine line(console, "Writing");
    return SaveDrawing(document, output, line.Meter());
}

}  // namespace

void Convert(const Arguments& arguments, const Console& console)
{
    if (arguments.files.size() < 2)
        throw UsageError("convert needs an input and an output");
    // The last file is the output: of a.xml, b.xml and c.png the first two are read.
    const auto inputs = std::span(arguments.files).first(arguments.files.size() - 1);
    const fs::path& output = arguments.files.back();
    CheckFormats(inputs, output);
    if (FormatOf(inputs.front()) == Format::kGml && !arguments.import.zone)
        throw UsageError("FG-GML needs --zone");

    // A display that is named but out of reach would end the process.
    ForgoDisplay();
    WindowlessHost host;
    DrawingDocument& document = host.Document();
    const Report read = Open(document, inputs, arguments.import, console);
    // Set after reading, so that the option or its default prevails over whatever the reader left
    // there.
    document.Version = arguments.documentVersion;
    const Tally leftOut = Save(document, output, console);

    console.out << "Read " << NameOf(inputs) << ": " << Describe(read.taken) << '\n';
    if (!read.skipped.empty())
        console.out << "Skipped: " << Describe(read.skipped) << '\n';
    // At most one line about the scale is printed. The last case needs a --scale that differs from
    // the document's: asked for 100, a drawing that stays at 50 reports 1:50. Without the option,
    // value_or makes both sides equal.
    if (read.fittedScale && read.fitsSheet)
        console.out << "Scale 1:" << *read.fittedScale << ", at which the drawing fits its "
                    << document.Sheet.Name.View() << " sheet\n";
    else if (read.fittedScale)
        console.out << "Scale 1:" << *read.fittedScale
                    << ", the largest tried, at which the drawing still does not fit its "
                    << document.Sheet.Name.View() << " sheet\n";
    else if (arguments.import.scale.value_or(document.Scale) != document.Scale)
        console.out << "Kept the drawing's own scale, 1:" << document.Scale << '\n';
    console.out << "Wrote " << AsPlainLine(output) << '\n';
    if (!leftOut.empty())
        console.out << "Left out: " << Describe(leftOut) << '\n';
}

}  // namespace host
