#include <QImage>
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <string>
#include <string_view>

#include "comparisons.h"
#include "dxf_writer.h"
#include "host/drawing_document.h"
#include "host/files/drawing_files.h"
#include "host/windowless_host.h"
#include "platform/base/numbers.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Command = std::vector<std::string>;

// The drawing is a chessboard whose dark squares are full of objects.
constexpr int kColumns = 13;
constexpr int kRows = 9;
constexpr double kSquare = 30;

void WriteChessboard(const fs::path& file, int count)
{
    constexpr double kReach = 3;
    constexpr int kDarkSquares = (kColumns * kRows + 1) / 2;
    DxfWriter dxf(file);
    Dice dice;
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(2 * (i % kDarkSquares), kColumns);
        const CDPoint at = CDPoint(column, row) * kSquare + dice.Within({kSquare, kSquare});
        switch (i % 4) {
            case 0: dxf.Add(dice.Walk(at, 2, kReach)); break;
            case 1: dxf.AddCircle(at, dice.Between(0.5, kReach)); break;
            case 2: dxf.AddArc(at, dice.Between(0.5, kReach), i % 360, (i + 190) % 360); break;
            default: dxf.Add(dice.Walk(at, 5, kReach / 2)); break;
        }
    }
}

/// The box round all the ink within `area`.
QRect InkIn(const QImage& page, const QRect& area)
{
    constexpr int kPalest = 240;
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(page.pixel(x, y)) < kPalest)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// Whether the middle of each square has ink. The margins of the page play no part.
Answer InkOnChessboard(const QImage& page)
{
    const QRectF board = InkIn(page, page.rect());
    const QSizeF square(board.width() / kColumns, board.height() / kRows);
    Answer inked;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QPointF inset((column + 0.3) * square.width(), (row + 0.3) * square.height());
            const QRectF middle(board.topLeft() + inset, square * 0.4);
            inked.push_back(InkIn(page, middle.toRect()).isValid());
        }
    }
    return inked;
}

/// Whether each square of the chessboard in drawing.pdf has ink.
Answer PrintedChessboard(const fs::path& folder)
{
    CostOfProgram(folder, {"pdftoppm", "-r", "40", "-singlefile", "drawing.pdf", "page"});
    return InkOnChessboard(QImage((folder / "page.ppm").c_str()));
}

/// `command` turns drawing.dxf into drawing.pdf.
Work Printing(const Command& command)
{
    return [command](int count) -> Outcome {
        const TemporaryFolder folder;
        WriteChessboard(folder.Native() / "drawing.dxf", count);
        const Cost cost = CostOfProgram(folder.Native(), command);
        return {cost, PrintedChessboard(folder.Native())};
    };
}

constexpr const char* kMapFile = "FG-GML-533946-Cntr-20250701-0001.xml";

/// Contours of 100 points in the grid square of `kMapFile`.
void WriteMap(const fs::path& file, int points)
{
    constexpr int kPointsOfEach = 100;
    constexpr CDPoint kSouthWest(139.75, 35.67);
    std::ofstream out(file);
    out << std::fixed << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<Dataset xmlns=\"http://fgd.gsi.go.jp/spec/2008/FGD_GMLSchema\"\n"
        << "  xmlns:gml=\"http://www.opengis.net/gml/3.2\" gml:id=\"Dataset1\">\n";
    Dice dice;
    for (int i = 0; i < points / kPointsOfEach; ++i) {
        out << "<Cntr gml:id=\"C" << i << "\">\n<fid>C" << i << "</fid>\n<loc><gml:Curve gml:id=\"G"
            << i << "\" srsName=\"fguuid:jgd2011.bl\"><gml:segments><gml:LineStringSegment>\n"
            << "<gml:posList>\n"
            << std::setprecision(9);
        for (const CDPoint& p :
             dice.Walk(kSouthWest + dice.Within({0.12, 0.08}), kPointsOfEach, 1e-4))
            out << p.y << ' ' << p.x << '\n';
        out << "</gml:posList>\n</gml:LineStringSegment></gml:segments></gml:Curve></loc>\n"
            << "<type>一般等高線</type>\n<alti>" << i % 100 << ".0</alti>\n</Cntr>\n";
    }
    out << "</Dataset>\n";
}

/// The coordinates of the vertices of both kinds of polyline.
Answer VerticesIn(const fs::path& file)
{
    Answer coordinates;
    std::ifstream in(file);
    bool hasVertices = false;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
        const int group = ParseInt(code);
        if (group == 0)
            hasVertices = value.starts_with("VERTEX") || value.starts_with("LWPOLYLINE");
        else if (hasVertices && (group == 10 || group == 20))
            coordinates.push_back(ParseDouble(value));
    }
    return coordinates;
}

/// `command` turns `kMapFile` into map.dxf.
Work Mapping(const Command& command)
{
    return [command](int points) -> Outcome {
        const TemporaryFolder folder;
        WriteMap(folder.Native() / kMapFile, points);
        return {CostOfProgram(folder.Native(), command), VerticesIn(folder.Native() / "map.dxf")};
    };
}

/// Lines of 2 m anywhere in 400 m by 280 m, in a file without units, and so in metres. The sheet is
/// A3, and they fit it at 1:1000.
void WriteLines(const fs::path& file, int count)
{
    DxfWriter dxf(file);
    Dice dice;
    for (int i = 0; i < count; ++i)
        dxf.Add(dice.Walk(dice.Within({400, 280}), 2, 2));
}

/// The scale at which both drawings fit their sheet.
constexpr int kFittingScale = 1000;

/// The scale that the host printed that it chose, else the one that `command` gives it. It must be
/// read before another program prints.
double ScaleOf(const fs::path& folder, const Command& command)
{
    constexpr std::string_view kSaid = "Scale 1:";
    std::ifstream printed(folder / "printed.txt");
    for (std::string line; std::getline(printed, line);) {
        if (line.starts_with(kSaid))
            return ParseDouble(line.substr(kSaid.size(), line.find(',') - kSaid.size()));
    }
    const auto given = std::ranges::find(command, "--scale");
    Require(given != command.end(), "no scale was chosen");
    return ParseDouble(*std::next(given));
}

/// Has `command` convert what `write` writes to drawing.dxf. The answer is the scale of the
/// drawing, and then what `read` finds in the folder.
Work ConvertingAtAScale(const Command& command, void (*write)(const fs::path&, int),
                        Answer (*read)(const fs::path&))
{
    return [=](int count) -> Outcome {
        const TemporaryFolder folder;
        write(folder.Native() / "drawing.dxf", count);
        const Cost cost = CostOfProgram(folder.Native(), command);
        Answer answer = {ScaleOf(folder.Native(), command)};
        const Answer found = read(folder.Native());
        answer.insert(answer.end(), found.begin(), found.end());
        return {cost, answer};
    };
}

/// The vertices of the lines of drawing.qnd, on paper.
Answer StoredVertices(const fs::path& folder)
{
    host::WindowlessHost host;
    const fs::path stored = folder / "drawing.qnd";
    host::OpenDrawing(host.Document(), std::span(&stored, 1), {});
    Answer vertices;
    for (const CStroke* line : host.Document().Store.StrokeList) {
        for (const CDPoint* p : dynamic_cast<const CLine&>(*line).Vertices())
            vertices.insert(vertices.end(), {p->x, p->y});
    }
    return vertices;
}

/// The host choosing the scale at which the drawing fits, against being given that scale.
Comparison AgainstTheGivenScale(const std::string& name, int size, const Command& command,
                                void (*write)(const fs::path&, int),
                                Answer (*read)(const fs::path&))
{
    Command given = command;
    given.insert(given.begin() + 2, {"--scale", std::to_string(kFittingScale)});
    return {.name = name,
            .size = size,
            .ours = ConvertingAtAScale(command, write, read),
            .peerName = "--scale " + std::to_string(kFittingScale),
            .peer = ConvertingAtAScale(given, write, read),
            .timeRatio = 1.1};
}

}  // namespace

std::vector<Comparison> ConversionComparisons()
{
    return {
        {.name = "convert/dxf-to-pdf",
         .size = 200'000,
         .ours = Printing({QUENDA2_HOST, "convert", "drawing.dxf", "drawing.pdf"}),
         .peerName = "LibreCAD",
         .peer = Printing({"librecad", "dxf2pdf", "-a", "drawing.dxf"}),
         .timeRatio = 0.5,
         .memoryRatio = 0.9},
        AgainstTheGivenScale("convert/dxf-to-pdf/fit", 200'000,
                             {QUENDA2_HOST, "convert", "drawing.dxf", "drawing.pdf"},
                             WriteChessboard, PrintedChessboard),
        AgainstTheGivenScale("convert/dxf-lines/fit", 300'000,
                             {QUENDA2_HOST, "convert", "drawing.dxf", "drawing.qnd"}, WriteLines,
                             StoredVertices),
        {.name = "convert/gml-to-dxf",
         .size = 1'000'000,
         .ours = Mapping({QUENDA2_HOST, "convert", "--zone", "9", kMapFile, "map.dxf"}),
         .peerName = "ogr2ogr",
         .peer = Mapping({"ogr2ogr", "-f", "DXF", "-t_srs", "EPSG:2451", "map.dxf", kMapFile}),
         .agreement = Agreement{.tolerance = 0.05},
         .timeRatio = 0.3,
         .mebibytes = 300},
    };
}
