#pragma once

class CDC;
struct CONFIGPARAMS;
struct CRect;

/// Fills `area`, whose top left is (0, 0), with a little drawing in the colours of `config`.
void DrawColorPreview(CDC* dc, const CRect& area, const CONFIGPARAMS& config, bool withRulers);
