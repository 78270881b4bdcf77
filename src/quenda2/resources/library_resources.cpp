#include "quenda2/resources/library_resources.h"

#include "platform/windows/controls.h"
#include "platform/windows/resources.h"
#include "quenda2/resources/resource_ids.h"

namespace {

using enum ControlKind;

DialogTemplate ProgressDialog()
{
    return {"",
            186,
            99,
            {
                {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 68, 78, 50, 14, BS_DEFPUSHBUTTON},
                {Progress, kProgressBar, "", 10, 56, 166, 13},
                {Label, kProgressPercentage, " 0 %", 68, 44, 50, 9, SS_CENTER},
                {Label, kProgressStatus, "", 10, 8, 166, 33},
            },
            WS_CAPTION | WS_VISIBLE};
}

ResourceTable MakeResources()
{
    ResourceTable table;
    table.strings = {{kProductNameString, "KORVEL"}};
    table.dialogs = {{kProgressDialog, ProgressDialog()}};
    return table;
}

}  // namespace

const ResourceTable& LibraryResources()
{
    static const ResourceTable table = MakeResources();
    return table;
}
