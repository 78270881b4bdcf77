#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/base/string.h"
#include "platform/windows/window.h"

class CBitmap;

// Resources are tables in the source code, found by number. Their texts are plain UTF-8 literals.

/// The controls that a dialog template can hold.
enum class ControlKind {
    Label,
    Frame,  ///< An outlined area that the dialog draws into.
    GroupBox,
    PushButton,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,
    ListBox,
    Slider,
    Progress,
};

/// The id of a control that no code asks for.
constexpr int IDC_STATIC = -1;

/// One control of a dialog. Controls are visible, and Tab visits them in their order.
struct DialogItem {
    ControlKind kind;
    int id;
    const char* text;  ///< For a combo its items, a line each.
    // In dialog units, 4 by 8 of which are 6 by 13 pixels. A full-width character is 8 by 8; a
    // button, an edit and a combo are 14 high, an owner-drawn combo 16.
    int x;
    int y;
    int width;
    int height;  ///< For a combo that of the closed box.
    DWORD style = 0;
};

/// A dialog's caption, its size in dialog units, and its controls.
struct DialogTemplate {
    const char* caption;
    int width;
    int height;
    std::vector<DialogItem> items;
    /// Without `WS_CAPTION` it is a bare popup. With `WS_VISIBLE` a modeless one shows at once.
    DWORD style = WS_CAPTION;
    const char* fontName = "ＭＳ Ｐゴシック";
    int fontPoints = 9;
};

/// A picture with one character for each pixel.
struct BitmapResource {
    std::map<char, COLORREF> palette;  ///< Other characters are white, or clear on a tool bar.
    std::vector<std::string_view> rows;

    CSize Size() const;
    /// Nothing where the character is not in the palette.
    std::optional<COLORREF> ColorAt(int x, int y) const;
};

/// One item of a tool bar.
struct ToolBarButton {
    UINT command = 0;       ///< 0 is a separator.
    const char* text = "";  ///< On the button; its tool tip when it has a bitmap.
    UINT bitmap = 0;
};

/// One entry of a popup menu.
struct MenuEntry {
    UINT command = 0;              ///< 0 is a separator.
    const char* text = "";         ///< "&" marks the mnemonic.
    const char* accelerator = "";  ///< Such as "Ctrl+Z" or "Del"; "; " separates several.
};

/// One menu of a menu bar.
struct PopupMenu {
    const char* title;
    std::vector<MenuEntry> entries;
};

/// The resources of one module.
struct ResourceTable {
    std::map<UINT, const char*> strings;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, BitmapResource> bitmaps;
    std::map<UINT, std::vector<ToolBarButton>> toolBars;
    std::map<UINT, std::vector<PopupMenu>> menus;
};

/// What a library offers to its host.
struct AFX_EXTENSION_MODULE {
    const ResourceTable* resources = nullptr;
};

/// Keeps a module in the resource chain while it lives. The chain is searched from the
/// application's own resources, through the newest link, to the oldest.
class PLATFORM_API CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& module);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    const ResourceTable* GetResources() const { return resources_; }

private:
    const ResourceTable* resources_;
};

/// Empty when the chain has no such string.
PLATFORM_API CString LoadResourceString(UINT id);
PLATFORM_API BOOL LoadResourceBitmap(UINT id, CBitmap& bitmap);

// Each is null when the chain has none of that number. The result belongs to the module's table.
PLATFORM_API const DialogTemplate* FindDialogTemplate(UINT id);
PLATFORM_API const BitmapResource* FindBitmap(UINT id);
PLATFORM_API const std::vector<ToolBarButton>* FindToolBar(UINT id);
PLATFORM_API const std::vector<PopupMenu>* FindMenu(UINT id);
