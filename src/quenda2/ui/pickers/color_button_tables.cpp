/*
 * Holds the colours and ranks that the buttons share, and keeps them between runs. `Load` and
 * `Serialize` both read into local copies and pass them to `AdoptTables`, so the two tables are
 * replaced together or not at all; when that fails, `Reset` fills both. The popup's choice of a
 * cell to overwrite relies on the ranks being 1 to 20, once each, and whoever changes them must
 * keep that so.
 */
#include <algorithm>
#include <cstring>
#include <span>

#include "platform/base/archive.h"
#include "platform/windows/application.h"
#include "quenda2/ui/pickers/color_button.h"

namespace {

constexpr const char* kProfileSection = "Color_Settings";
constexpr const char* kColorsEntry = "ColorTable";
constexpr const char* kRanksEntry = "MRU";

constexpr CColorBtn::RankTable kRanksInOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

template <class Table>
bool ReadEntry(const CWinApp& application, const char* entry, Table& table)
{
    const auto bytes = application.GetProfileBinary(kProfileSection, entry);
    // The size must match exactly before the copy: 80 bytes for twenty colours, 20 for the ranks.
    // After a change of `kCellCount`, entries stored earlier fail here and `Load` falls back on
    // `Reset`.
    if (!bytes || bytes->size() != sizeof table)
        return false;
    std::memcpy(table.data(), bytes->data(), sizeof table);
    return true;
}

template <class Table>
bool WriteEntry(const CWinApp& application, const char* entry, const Table& table)
{
    const std::span bytes(reinterpret_cast<const BYTE*>(table.data()), sizeof table);
    return application.WriteProfileBinary(kProfileSection, entry, bytes);
}

/// Makes the tables the shared ones, unless a rank is missing from them.
bool AdoptTables(const CColorBtn::ColorTable& colours, const CColorBtn::RankTable& ranks)
{
    // Order does not matter, but a duplicate does: ranks that start 1, 1, 3 and go on to 20 have
    // no 2 and are refused. Nothing shared has been touched at this point.
    if (!std::ranges::is_permutation(ranks, kRanksInOrder))
        return false;
    CColorBtn::Colors = colours;
    CColorBtn::MruRanks = ranks;
    return true;
}

}  // namespace

// In force until `Reset`, `Load` or a loading `Serialize` replaces them. `Reset` sets a different
// palette.
CColorBtn::ColorTable CColorBtn::Colors = {
    RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0),   RGB(255, 255, 0),
    RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(255, 0, 255), RGB(192, 0, 128),
    RGB(192, 128, 64),  RGB(255, 128, 0),   RGB(128, 192, 128), RGB(0, 128, 255), RGB(128, 64, 255),
    RGB(0, 128, 0),     RGB(128, 0, 0),     RGB(0, 0, 128),     RGB(0, 128, 128), RGB(128, 128, 0),
};

CColorBtn::RankTable CColorBtn::MruRanks = kRanksInOrder;

void CColorBtn::Reset()
{
    Colors = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
        RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
    };
    // Ranks grow from both ends towards the middle: cell 0 has 1, cell 19 has 2, cell 1 has 3, and
    // cell 10 has 20. So new colours first replace cell 10, then 9, then 11, and the cells at the
    // ends last longest.
    MruRanks = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2};
}

int CColorBtn::Load()
{
    const CWinApp* application = AfxGetApp();
    ColorTable colours{};
    RankTable ranks{};
    // `AdoptTables` stands last so that it runs only when both entries have been read. Without an
    // application object nothing is read and the tables are reset.
    const bool loaded = application && ReadEntry(*application, kColorsEntry, colours) &&
                        ReadEntry(*application, kRanksEntry, ranks) && AdoptTables(colours, ranks);
    if (!loaded)
        Reset();
    return loaded;
}

int CColorBtn::Store()
{
    const CWinApp* application = AfxGetApp();
    // The ranks are written only after the colours were written successfully.
    return application && WriteEntry(*application, kColorsEntry, Colors) &&
           WriteEntry(*application, kRanksEntry, MruRanks);
}

void CColorBtn::Serialize(CArchive& ar)
{
    // Through copies, so that an archive that ends early leaves the tables whole.
    ColorTable colours = Colors;
    RankTable ranks = MruRanks;
    // One sequence serves both directions, so it is also the stored format: twenty colours, then
    // twenty ranks, with no count. Starting the copies from the shared tables is what makes
    // storing write the current values.
    for (COLORREF& colour : colours)
        ar.Transfer(colour);
    for (BYTE& rank : ranks)
        ar.Transfer(rank);
    if (!ar.IsStoring() && !AdoptTables(colours, ranks))
        Reset();
}
