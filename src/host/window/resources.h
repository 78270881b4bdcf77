#pragma once

#include "platform/base/types.h"
#include "quenda2/resources/host_resource_ids.h"

struct ResourceTable;

namespace host {

/// Open, save, undo, redo and fit, then the point-mode combo.
constexpr UINT kPointToolBar = 200;
/// The line-type combo, the button of the line-type dialog and the layer combo.
constexpr UINT kLineTypeToolBar = 201;
/// The scale combo, the paper combo and the button of the settings sheet.
constexpr UINT kScaleToolBar = 202;

/// The commands of the menu and the tool bars. A button's bitmap has its command's number.
enum Command : UINT {
    kOpenCommand = 40000,
    kSaveCommand,
    kUndoCommand,
    kRedoCommand,
    kFitCommand,
    kLineTypesCommand,
    kSettingsCommand,
    kSaveAsCommand,
    kCloseCommand,
    kImportMapCommand,
    kExportDxfCommand,
    kPrintCommand,
    kExitCommand,
    kDeleteCommand,
    kCancelCommand,
    kDimensionStyleCommand,

    // What the frame makes of the notifications of the combos.
    kPointModeChosenCommand,
    kPointModeTypedCommand,
    kLineTypeChosenCommand,
    kLayerChosenCommand,
    kScaleChosenCommand,
    kScaleTypedCommand,
    kPaperChosenCommand,
};

constexpr UINT kMainMenu = 128;

/// The controls that the host adds to the value dialog.
constexpr int kDimensionLinePicker = 1200;
constexpr int kEndMarkPicker = 1201;

/// The dialog that asks how FG-GML is to be read.
namespace map_dialog {
constexpr UINT kTemplate = 190;
constexpr int kZone = 1210;
constexpr int kScale = 1211;
}  // namespace map_dialog

// What the labels of the settings pages say that their values are:
//
//   CONFIGPARAMS::Flag1    draw in the line types' reverse colours
//   CONFIGPARAMS::Flag2    show the centres of arcs and ellipses
//   grid distances         the major and the minor spacing, in millimetres
//   grid radio groups      a `GridStyle` and a `GridMeasure`
//   grid check             snap to the grid
//   first limit            how many operations can be undone
//   second limit           above how many objects a drag shows only their box
//   slider                 how far from an object a click still picks it
//   value and its switch   the zoom of one notch of the wheel, in per cent
//   last check             show vertices

enum GridStyle : int { kGridHidden, kGridDots, kGridLines };
enum GridMeasure : int { kGridOnPaper, kGridInRealSize };

/// For the application object: the host's dialogs, tool bars, bitmaps and strings.
const ResourceTable& Resources();

}  // namespace host
