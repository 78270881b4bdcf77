/*
 * Builds a windowless host with known line types, defaults and view scale, and passes access to
 * its document and view on to the tests. The host sits in a private `State`, so that the header
 * needs no host headers. The accessors all go through `Document()` or `HostView()`, and the
 * constructor uses them too, once `state_` exists.
 */
#include "support/test_host.h"

#include "host/files/dxf_units.h"
#include "host/windowless_host.h"

namespace {

class CountingView : public host::DrawingView {
public:
    using DrawingView::DrawingView;

    int additions = 0;

private:
    // It stays valid, so that no paint is ever waiting that a test has not asked for.
    void OnObjectsAdded() override { ++additions; }
};

// The header repeats these colours because it only declares `DrawingView`. The build stops if the
// two drift apart.
static_assert(TestHost::kPreviewColour == host::DrawingView::kPreviewColour);
static_assert(TestHost::kHighlightColour == host::DrawingView::kHighlightColour);

void AddLineType(CLTypeArray& table, const CString& name, int style, COLORREF colour)
{
    const COLORREF reverse = colour == kBlack ? kWhite : colour;
    table.Adopt(std::make_unique<CLineType2>(name, style, 1, colour, reverse, table.GetSize()));
}

}  // namespace

// Members are made in this order and destroyed in reverse, so the unit is set before the host
// exists and outlasts it.
struct TestHost::State {
    host::ScopedDxfUnit unit{1000};
    host::WindowlessHost<CountingView> host;
};

TestHost::TestHost() : state_(std::make_unique<State>())
{
    // The order matters: `kRed`, `kBlue` and `kDashed` are the indices of these entries, after
    // entry 0.
    AddLineType(LineTypes(), "red", kStyleSolid, RGB(255, 0, 0));
    AddLineType(LineTypes(), "blue", kStyleSolid, RGB(0, 0, 255));
    // `::kBlack` is the colour. Without the colons it would be the line type index of this class.
    AddLineType(LineTypes(), "dashed", kStyleDashed, ::kBlack);
    SetNewObjectProperties(kBlack, 0, 100);
    ViewInfo().ClientSize = {1000, 1000};
    // 1000 pixels at 10 to the millimetre show 100 mm of paper each way.
    ViewInfo().ZoomRate = 10;
}

// Defaulted here, where `State` is complete, as `unique_ptr` needs that to delete it.
TestHost::~TestHost() = default;

CWnd* TestHost::View()
{
    return &HostView();
}

CViewInfo& TestHost::ViewInfo()
{
    return HostView().ViewInfo();
}

CLTypeArray& TestHost::LineTypes()
{
    return Document().LineTypes;
}

CLayerActivation& TestHost::Layers()
{
    return Document().Layers;
}

CObjManage& TestHost::Store()
{
    return Document().Store;
}

dxfLTypes* TestHost::Tables()
{
    return Document().DxfTables();
}

void TestHost::SetVersion(int version)
{
    Document().Version = version;
}

void TestHost::SetNewObjectProperties(int lineType, int layer, int scale)
{
    Document().NewLineType = lineType;
    Document().Layers.SetActive(layer);
    Document().Scale = scale;
}

void TestHost::SetAnnotationLineTypes(int lines, int texts)
{
    Document().AnnotationLineType = lines;
    Document().AnnotationTextLineType = texts;
}

int TestHost::AdditionsAnnounced() const
{
    return state_->host.GetView().additions;
}

host::DrawingDocument& TestHost::Document()
{
    return state_->host.Document();
}

host::DrawingView& TestHost::HostView()
{
    return state_->host.GetView();
}
