/*
 * Runs the toolkit's colour and file dialogs modally and reports `IDOK` or `IDCANCEL`. Each
 * `DoModal` builds a new dialog from the stored fields, runs it through `IsAccepted`, and reads
 * the choice back only if it was accepted. After a cancel the colour is therefore still the old
 * one, while the list of paths is empty.
 */
#include "platform/windows/common_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

#include "platform/base/path.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/private/message_loop.h"
#include "platform/windows/private/native_window.h"

namespace {

bool IsAccepted(QDialog& dialog)
{
    // Ends any mouse capture first, so that a window in the middle of a drag does not keep the
    // mouse from the dialog.
    ReleaseCapture();
    RunModalWidget(dialog, CWnd::GetSafeOwner());
    return dialog.result() == QDialog::Accepted;
}

}  // namespace

INT_PTR CColorDialog::DoModal()
{
    StartWidgets();
    QColorDialog dialog;
    // The desktop's own dialogs would run outside the message loop.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(ToQColor(colour_));
    if (!IsAccepted(dialog))
        return IDCANCEL;
    colour_ = FromQColor(dialog.selectedColor());
    return IDOK;
}

CFileDialog::CFileDialog(Purpose purpose, CString filter, CString initialPath,
                         CString defaultExtension)
    : purpose_(purpose),
      filter_(std::move(filter)),
      initialPath_(std::move(initialPath)),
      defaultExtension_(std::move(defaultExtension))
{}

INT_PTR CFileDialog::DoModal()
{
    StartWidgets();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(ToQString(filter_));
    if (purpose_ == Purpose::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(ToQString(defaultExtension_));
    } else {
        dialog.setFileMode(purpose_ == Purpose::Open ? QFileDialog::ExistingFile
                                                     : QFileDialog::ExistingFiles);
    }
    // The details would cut long names short, and are not translated.
    dialog.setViewMode(QFileDialog::List);
    const QString start = QFile::decodeName(ToNativePath(initialPath_).c_str());
    // A folder is opened as it stands. Anything else, such as a file that does not exist yet,
    // becomes the proposed name.
    if (QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else
        dialog.selectFile(start);
    // Emptied before the dialog runs, so that a cancel does not leave the paths of an earlier run.
    paths_.clear();
    if (!IsAccepted(dialog))
        return IDCANCEL;
    for (const QString& path : dialog.selectedFiles())
        paths_.push_back(FromNativePath(QFile::encodeName(path).toStdString()));
    return IDOK;
}
