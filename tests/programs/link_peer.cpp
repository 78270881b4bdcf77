// The other program in the tests of the process links.
//
//   link-peer serve SERVICE               a DDE server with the topic "Prices"
//   link-peer hold SLOT                   holds a mailslot and never reads it
//   link-peer send SLOT [FIRST SECOND]... sends each pair of strings and exits
//   link-peer record FILE [WORD]...       writes its arguments, one a line, and exits
//
// The first two write a byte to standard output once they can be reached.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

#include "platform/base/code_page.h"
#include "platform/system/dde.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "quenda2/exchange/links/mail_slot.h"

namespace {

bool AnnounceReadiness()
{
    return write(STDOUT_FILENO, "!", 1) == 1;
}

/// Returns when the test writes a byte, or is gone.
bool AwaitTest()
{
    char byte = 0;
    return read(STDIN_FILENO, &byte, 1) == 1;
}

/// A request gives what was poked into the item, byte for byte; "Command" holds the last command.
/// "Slow" is answered only when the test says so. The commands are
///
///   advise TEXT   after the answer, gives "Rice" that text and posts advice on it
///   die           dies before the answer
///   die later     dies after the answer
///   refuse        is refused
class Server : public CWnd {
public:
    static Server& Get()
    {
        static Server server;
        return server;
    }

    bool Offer(const CString& service)
    {
        return DdeNameService(instance_, DdeCreateStringHandleA(service));
    }

private:
    enum : UINT { kAdvise = WM_USER, kDie };

    static HDDEDATA Callback(UINT type, UINT format, HCONV /*conversation*/, HSZ topic, HSZ item,
                             HDDEDATA data)
    {
        if (type == XTYP_CONNECT)
            return DdeQueryStringA(topic) == "Prices";
        if (type == XTYP_EXECUTE)
            return Get().Execute(std::string(DdeAccessData(data)));
        if (format != CF_TEXT || item == HSZ{})
            return FALSE;
        return Get().Transact(type, DdeQueryStringA(item), DdeAccessData(data));
    }

    HDDEDATA Execute(const std::string& command)
    {
        const std::string_view advise = "advise ";
        const std::string_view text = command.c_str();
        items_["Command"] = command;
        if (text == "die")
            std::raise(SIGKILL);
        if (text == "die later")
            PostMessage(kDie);
        if (text.starts_with(advise)) {
            items_["Rice"] = command.substr(advise.size());
            PostMessage(kAdvise);
        }
        return text == "refuse" ? DDE_FNOTPROCESSED : DDE_FACK;
    }

    HDDEDATA Transact(UINT type, const CString& item, std::string_view data)
    {
        if (type == XTYP_POKE) {
            items_[item] = data;
            return DDE_FACK;
        }
        if (type != XTYP_REQUEST && type != XTYP_ADVREQ)
            return item == "Rice";
        if (item == "Slow" && AwaitTest())
            return DdeCreateDataHandle("late");
        return items_.contains(item) ? DdeCreateDataHandle(items_[item]) : 0;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kDie)
            std::raise(SIGKILL);
        if (message == kAdvise)
            DdePostAdvise(instance_, topic_, advised_);
        return CWnd::WindowProc(message, wParam, lParam);
    }

    DWORD instance_ = DdeInitializeA(Callback);
    HSZ topic_ = DdeCreateStringHandleA("Prices");
    HSZ advised_ = DdeCreateStringHandleA("Rice");
    std::map<CString, std::string> items_;
};

bool Serve(const CString& service)
{
    if (!Server::Get().Offer(service) || !AnnounceReadiness())
        return false;
    RunMessagesWhile([] { return true; });
    return true;
}

bool Hold(const CString& name)
{
    CMailSlot slot;
    return slot.SlotOpen(name) && AnnounceReadiness() && AwaitTest();
}

bool Send(const CString& slot, const std::vector<CString>& strings)
{
    for (std::size_t i = 0; i + 1 < strings.size(); i += 2) {
        if (!CMailSlot::SendData(slot, strings[i], strings[i + 1]))
            return false;
    }
    return true;
}

bool Record(const char* path, char** arguments)
{
    std::ofstream file(path);
    for (; *arguments; ++arguments)
        file << *arguments << '\n';
    return file.flush().good();
}

bool Run(int argc, char** argv)
{
    std::vector<CString> words;
    for (int i = 1; i < argc; ++i)
        words.emplace_back(sjis::FromUtf8(argv[i]));
    if (words.size() < 2)
        return false;
    if (words[0] == "record")
        return Record(argv[2], argv);

    prctl(PR_SET_PDEATHSIG, SIGKILL);  // even a test that crashes leaves no peer behind
    if (words[0] == "send")
        return Send(words[1], {words.begin() + 2, words.end()});
    return words[0] == "hold" ? Hold(words[1]) : Serve(words[1]);
}

}  // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
}
