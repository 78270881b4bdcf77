#pragma once

#include <vector>

#include "platform/base/string.h"
#include "platform/windows/messages.h"

/// The toolkit's colour dialog always shows all that it has.
constexpr DWORD CC_FULLOPEN = 0x2;

/// Asks for a colour, starting from `initial`.
class PLATFORM_API CColorDialog {
public:
    CColorDialog(COLORREF initial, DWORD /*flags*/) : colour_(initial) {}

    /// `IDOK` or `IDCANCEL`.
    INT_PTR DoModal();
    COLORREF GetColor() const { return colour_; }

private:
    COLORREF colour_;
};

/// Asks for files. Saving over an existing one is confirmed first.
class PLATFORM_API CFileDialog {
public:
    enum class Purpose { Open, OpenSeveral, Save };

    /// `filter` is such as "Drawings (*.qnd *.dxf);;All files (*)". A name to save under gets
    /// `defaultExtension`, given without its dot, if it has none. `initialPath` is a file or
    /// a folder.
    CFileDialog(Purpose purpose, CString filter, CString initialPath = {},
                CString defaultExtension = {});

    /// `IDOK` or `IDCANCEL`.
    INT_PTR DoModal();
    const std::vector<CString>& GetPathNames() const { return paths_; }

private:
    Purpose purpose_;
    CString filter_;
    CString initialPath_;
    CString defaultExtension_;
    std::vector<CString> paths_;
};
