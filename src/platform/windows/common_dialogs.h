#pragma once

#include <vector>

#include "platform/windows/window.h"

/// The toolkit's colour dialog always shows all that it has.
constexpr DWORD CC_FULLOPEN = 0x2;

class PLATFORM_API CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = kBlack, DWORD flags = 0, CWnd* parent = nullptr);

    /// `IDOK` or `IDCANCEL`.
    INT_PTR DoModal();
    COLORREF GetColor() const { return colour_; }

private:
    COLORREF colour_;
    CWnd* parent_;
};

/// Asks for files. Saving over an existing one is confirmed first.
class PLATFORM_API CFileDialog {
public:
    enum class Purpose { Open, OpenSeveral, Save };

    /// `filter` is such as "Drawings (*.qnd *.dxf);;All files (*)". A name to save under gets
    /// `defaultExtension`, given without its dot, if it has none. `initialPath` is a file or
    /// a folder.
    CFileDialog(Purpose purpose, CString filter, CString initialPath = {},
                CString defaultExtension = {}, CWnd* parent = nullptr);

    /// `IDOK` or `IDCANCEL`.
    INT_PTR DoModal();
    /// The first of the paths, or empty.
    CString GetPathName() const { return paths_.empty() ? CString() : paths_.front(); }
    const std::vector<CString>& GetPathNames() const { return paths_; }

private:
    Purpose purpose_;
    CString filter_;
    CString initialPath_;
    CString defaultExtension_;
    CWnd* parent_;
    std::vector<CString> paths_;
};
