#pragma once

namespace host {

class EditingView;

/// Asks for the overshoot of the extension lines, the type of the line and the end marks. They go
/// to the selected dimensions, or without one to those that are made from now on.
void EditDimensionStyle(EditingView& view);

}  // namespace host
