/*
 * Finds resources by number along a chain of tables: the application's own first, then those of
 * the living `CDynLinkLibrary` objects. The typed finders share one template that takes a pointer
 * to the map member, so the search order is the same for each kind. Texts are converted from UTF-8
 * on the way out, and pictures are copied into a bitmap pixel by pixel.
 */
#include "platform/windows/resources.h"

#include "platform/base/code_page.h"
#include "platform/graphics/bitmap.h"
#include "platform/windows/application.h"
#include "platform/windows/private/lasting.h"

namespace {

/// Newest first.
std::vector<const CDynLinkLibrary*>& Links()
{
    return Lasting<std::vector<const CDynLinkLibrary*>>();
}

template <class Resource>
const Resource* Find(std::map<UINT, Resource> ResourceTable::*kind, UINT id)
{
    const auto findIn = [&](const ResourceTable* table) {
        return table && (table->*kind).contains(id) ? &(table->*kind).at(id) : nullptr;
    };
    // The first hit wins, so an application's entry hides a library's entry of the same number.
    // With no application object, the links alone are searched.
    const Resource* found = findIn(AfxGetApp() ? AfxGetApp()->GetResources() : nullptr);
    for (const CDynLinkLibrary* link : Links()) {
        if (!found)
            found = findIn(link->GetResources());
    }
    return found;
}

}  // namespace

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& module) : resources_(module.resources)
{
    Links().insert(Links().begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    std::erase(Links(), this);
}

CString LoadResourceString(UINT id)
{
    const char* const* text = Find(&ResourceTable::strings, id);
    return text ? CString(sjis::FromUtf8(*text)) : CString();
}

BOOL LoadResourceBitmap(UINT id, CBitmap& bitmap)
{
    const BitmapResource* picture = FindBitmap(id);
    if (!picture || !bitmap.Create(picture->Size().cx, picture->Size().cy, 24))
        return FALSE;
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            bitmap.SetPixel(x, y, picture->ColorAt(x, y).value_or(kWhite));
    }
    return TRUE;
}

CSize BitmapResource::Size() const
{
    // The first row sets the width for the whole picture.
    return {rows.empty() ? 0 : static_cast<int>(rows.front().size()),
            static_cast<int>(rows.size())};
}

std::optional<COLORREF> BitmapResource::ColorAt(int x, int y) const
{
    // A row may be shorter than the first: with rows "abc" and "a", x = 2 in the second row gives
    // nothing instead of reading past its end. A `y` beyond the last row makes `at` throw.
    const std::string_view row = rows.at(static_cast<std::size_t>(y));
    const auto found =
        x < std::ssize(row) ? palette.find(row[static_cast<std::size_t>(x)]) : palette.end();
    return found == palette.end() ? std::nullopt : std::optional(found->second);
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    return Find(&ResourceTable::dialogs, id);
}

const BitmapResource* FindBitmap(UINT id)
{
    return Find(&ResourceTable::bitmaps, id);
}

const std::vector<ToolBarButton>* FindToolBar(UINT id)
{
    return Find(&ResourceTable::toolBars, id);
}

const std::vector<PopupMenu>* FindMenu(UINT id)
{
    return Find(&ResourceTable::menus, id);
}
