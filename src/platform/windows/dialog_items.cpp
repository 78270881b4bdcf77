/*
 * Turns the items of a dialog template into controls. For each item `MakeControl` pairs a control
 * class with the function that creates its widget, and `Make` creates both and places the widget.
 * `CreateControls` then stores the object with the dialog's native window, which owns it, and
 * fills in its text. The order of the items matters, since it decides which radio buttons belong
 * together.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/controls.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/private/canvas.h"
#include "platform/windows/private/control_widgets.h"
#include "platform/windows/progress_control.h"

namespace {

template <class Widget>
Widget& CreatePlain(CWnd& window, CWnd* parent, int id, DWORD style)
{
    return NativeWindow::Create<Widget>(window, parent, id, style);
}

QWidget& CreateLabel(CWnd& window, CWnd* parent, int id, DWORD style)
{
    auto& label = NativeWindow::Create<QLabel>(window, parent, id, style);
    // If both bits are set, centring wins.
    const Qt::Alignment across = (style & SS_CENTER) != 0  ? Qt::AlignHCenter
                                 : (style & SS_RIGHT) != 0 ? Qt::AlignRight
                                                           : Qt::AlignLeft;
    label.setAlignment(across | Qt::AlignTop);
    // Otherwise the label might take a text with tags in it for markup, and not show it as
    // written.
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    return label;
}

QWidget& CreateFrame(CWnd& window, CWnd* parent, int id, DWORD style)
{
    auto& canvas = NativeWindow::Create<Canvas>(window, parent, id, style);
    canvas.ShowOutline();
    return canvas;
}

QWidget& CreateGroupBox(CWnd& window, CWnd* parent, int id, DWORD style)
{
    auto& group = NativeWindow::Create<QGroupBox>(window, parent, id, style);
    // The controls that it surrounds are its siblings, and must get the clicks.
    group.lower();
    return group;
}

template <class Button>
QWidget& CreateToggle(CWnd& window, CWnd* parent, int id, DWORD style)
{
    auto& button = NativeWindow::Create<Button>(window, parent, id, style);
    // Listens to `clicked` rather than `toggled`, so a radio button that is unchecked because
    // another was chosen sends nothing.
    QObject::connect(&button, &Button::clicked,
                     [native = NativeWindow::Of(&window)] { native->Notify(BN_CLICKED); });
    return button;
}

// `create` makes the widget for the new object and returns it, so that all kinds are placed in
// this one spot. The template's position and size are in dialog units and are converted to pixels.
// Every control becomes a visible child, whatever its template style says.
template <class Control, class Creator>
std::unique_ptr<CWnd> Make(Creator create, CWnd& dialog, const DialogItem& item)
{
    auto control = std::make_unique<Control>();
    create(*control, &dialog, item.id, item.style | WS_CHILD | WS_VISIBLE)
        .setGeometry(ToQRect(FromDialogUnits(item.x, item.y, item.width, item.height)));
    return control;
}

std::unique_ptr<CWnd> MakeControl(CWnd& dialog, const DialogItem& item)
{
    using enum ControlKind;
    switch (item.kind) {
        case Label: return Make<CStatic>(CreateLabel, dialog, item);
        case Frame: return Make<CStatic>(CreateFrame, dialog, item);
        case GroupBox: return Make<CStatic>(CreateGroupBox, dialog, item);
        case PushButton: return Make<CButton>(CreateButton, dialog, item);
        case CheckBox: return Make<CButton>(CreateToggle<QCheckBox>, dialog, item);
        case RadioButton: return Make<CButton>(CreateToggle<QRadioButton>, dialog, item);
        case Edit: return Make<CEdit>(CreatePlain<QLineEdit>, dialog, item);
        case ComboBox: return Make<CComboBox>(CreateComboBox, dialog, item);
        case ListBox: return Make<CListBox>(CreateListBox, dialog, item);
        case Slider: return Make<CSliderCtrl>(CreateSlider, dialog, item);
        // Made by the return after the switch, which gives the function a result on every path.
        case Progress: break;
    }
    return Make<CProgressCtrl>(CreateProgressBar, dialog, item);
}

void ShowText(CWnd& control, const QString& text)
{
    // A list's text holds its entries, one to a line, and empty lines are dropped: "A", an empty
    // line and "B" add two entries.
    if (auto* list = dynamic_cast<ItemListControl*>(&control)) {
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            list->AddString(FromQString(line));
    } else {
        NativeWindow::Of(&control)->SetText(text);
    }
}

}  // namespace

void CreateControls(CWnd& dialog, const std::vector<DialogItem>& items)
{
    NativeWindow& native = *NativeWindow::Of(&dialog);
    QButtonGroup* radioGroup = nullptr;
    for (const DialogItem& item : items) {
        // The list takes ownership at once, and the reference stays good because the list holds
        // pointers, not the controls themselves.
        CWnd& control = *native.controls.emplace_back(MakeControl(dialog, item));
        ShowText(control, item.text);
        // Any kind of control with `WS_GROUP` ends the running group, which is the boundary that
        // `DDX_Radio` uses too. Given radio buttons A and B, an edit with `WS_GROUP` and a radio
        // button C, A and B exclude each other and C is in a group of its own.
        if ((item.style & WS_GROUP) != 0)
            radioGroup = nullptr;
        if (auto* radio = WidgetOf<QRadioButton>(&control)) {
            // Without groups, the toolkit would make all radio buttons of the same parent exclude
            // each other. The group is a child of the dialog's widget and is deleted with it.
            if (!radioGroup)
                radioGroup = new QButtonGroup(native.GetWidget());
            radioGroup->addButton(radio);
        }
    }
}
