#include "platform/windows/application.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/document.h"
#include "platform/windows/private/lasting.h"
#include "platform/windows/private/message_loop.h"

namespace {

std::vector<CWinApp*>& Applications()
{
    return Lasting<std::vector<CWinApp*>>();
}

QSettings OpenProfile(const CString& applicationName)
{
    const QDir settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString name = applicationName.IsEmpty() ? "Quenda2" : ToQString(applicationName);
    return {settings.filePath(name + ".ini"), QSettings::IniFormat};
}

QString ProfileKey(const CString& section, const CString& entry)
{
    return ToQString(section) + '/' + ToQString(entry);
}

}  // namespace

CWinApp::CWinApp(CString name, const ResourceTable* resources)
    : name_(std::move(name)), resources_(resources)
{
    Applications().push_back(this);
}

CWinApp::~CWinApp()
{
    for (CObject* item : templates_)
        static_cast<CDocTemplate*>(item)->application_ = nullptr;
    std::erase(Applications(), this);
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    if (docTemplate->application_)
        return;
    templates_.AddTail(docTemplate);
    docTemplate->application_ = this;
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return templates_.GetHeadPosition();
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const
{
    return static_cast<CDocTemplate*>(templates_.GetNext(position));
}

int CWinApp::Run()  // NOLINT(readability-make-member-function-const)
{
    RunMessagesWhile([this] { return m_pMainWnd != nullptr; });
    return TakeExitCode();
}

std::optional<std::vector<BYTE>> CWinApp::GetProfileBinary(const CString& section,
                                                           const CString& entry) const
{
    const QVariant stored = OpenProfile(name_).value(ProfileKey(section, entry));
    if (!stored.isValid())
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(stored.toString().toLatin1());
    return std::vector<BYTE>(bytes.begin(), bytes.end());
}

BOOL CWinApp::WriteProfileBinary(const CString& section, const CString& entry,
                                 std::span<const BYTE> bytes) const
{
    const QByteArray hex = QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray().toHex();
    QSettings profile = OpenProfile(name_);
    profile.setValue(ProfileKey(section, entry), QString::fromLatin1(hex));
    profile.sync();
    return profile.status() == QSettings::NoError;
}

CWinApp* AfxGetApp()
{
    const std::vector<CWinApp*>& applications = Applications();
    return applications.empty() ? nullptr : applications.back();
}

CWnd* AfxGetMainWnd()
{
    const CWinApp* application = AfxGetApp();
    return application ? application->m_pMainWnd : nullptr;
}
