#include "quenda2/core/host_link/host_functions.h"

#include <algorithm>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/system/desktop.h"
#include "platform/system/process.h"
#include "platform/windows/message_queue.h"

namespace {

bool TitleContains(const TopLevelWindow& window, const CString& text)
{
    return !text.IsEmpty() && window.title.Find(text) >= 0;
}

template <class Iterator>
HWND FirstTitled(Iterator first, Iterator last, const CString& text)
{
    const Iterator found =
        std::find_if(first, last, [&](const auto& window) { return TitleContains(window, text); });
    return found == last ? nullptr : found->handle;
}

}  // namespace

CString _GetAppPath()
{
    const CString executable = GetExecutablePath();
    return executable.Left(executable.ReverseFind('\\') + 1);
}

CString _GetExcelFilePath()
{
    return _GetAppPath() + "ExcelData\\";
}

CString _GetSystemFilePath()
{
    return _GetAppPath() + "SystemData\\";
}

CString _GetIpAddress()
{
    return GetHostAddress();
}

CString _GetDirName()
{
    return R"(\\.\mailslot\KORVEL_TO_TARVIK_DATA)" + _GetIpAddress();
}

HWND IsExistSpecificWindow(const CString& text)
{
    const std::vector<TopLevelWindow> windows = GetTopLevelWindows();
    return FirstTitled(windows.begin(), windows.end(), text);
}

int IsExistSpecificWindowCount(const CString& name)
{
    return static_cast<int>(std::ranges::count_if(
        GetProcessNames(), [&](const CString& process) { return process.Find(name) >= 0; }));
}

void ForeGroundSpecificWindow(const CString& first, const CString& second)
{
    const std::vector<TopLevelWindow> windows = GetTopLevelWindows();
    HWND window = FirstTitled(windows.begin(), windows.end(), first);
    if (!window)
        window = FirstTitled(windows.rbegin(), windows.rend(), second);
    if (window)
        SetForegroundWindow(GetLastActivePopup(window));
}

int IsFileRead(CString path)
{
    return CFile().Open(path.Trim(), CFile::modeRead);
}

void DoEventsVC()
{
    DispatchWaitingMessages();
}

int SpritString(CStringArray* out, const CString* src, const CString& separator)
{
    // A copy, since the source may be one of the strings that `out` is about to lose.
    const CString text = *src;
    out->RemoveAll();
    int start = 0;
    while (!separator.IsEmpty()) {
        const int hit = text.Find(separator, start);
        if (hit < 0)
            break;
        out->Add(text.Mid(start, hit - start).TrimRight("\n"));
        start = hit + static_cast<int>(sjis::CharacterSize(separator.View(), 0));
    }
    if (start < text.GetLength())
        out->Add(text.Mid(start).TrimRight("\n"));
    return out->GetSize();
}
