/*
 * Checks the sheet size, then attaches a PDF device that `EndDoc` takes off and finishes.
 */
#include "platform/graphics/printer_dc.h"

#include "platform/graphics/private/pdf_device.h"

namespace {

bool IsSheetSide(double millimetres)
{
    constexpr double kLongest = 100'000;
    // NaN fails both comparisons and is refused too.
    return millimetres >= 1 && millimetres <= kLongest;
}

}  // namespace

PrinterDC::PrinterDC(const CString& path, double widthMm, double heightMm)
{
    if (!IsSheetSide(widthMm) || !IsSheetSide(heightMm))
        AfxThrowInvalidArgException();
    Attach(std::make_unique<PdfDevice>(path, QSizeF(widthMm, heightMm)));
}

void PrinterDC::EndDoc()
{
    // Detaching first makes a second call do nothing, and destroys the device even if `Finish`
    // throws.
    const std::unique_ptr<GraphicsDevice> device = Detach();
    if (auto* pdf = dynamic_cast<PdfDevice*>(device.get()))
        pdf->Finish();
}
