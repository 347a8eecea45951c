#pragma once
// "Save as DXF": asks for the file, then writes the drawing's geometry.

class CBrenvikCADDoc;
class wxWindow;

void DxfSaveAs(wxWindow* parent, const CBrenvikCADDoc& doc);
