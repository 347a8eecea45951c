#pragma once
// The sample drawings that ship with the program: small, realistic networks
// drawn from the demo catalogue, for a new user to open and look at.

#include <string>
#include <vector>

class CBrenvikCADDoc;

struct SampleDrawing {
    std::string fileName;  // "<name>.bv2"
    void (*draw)(CBrenvikCADDoc& doc);
};

// The samples in the order a new user should look at them.
const std::vector<SampleDrawing>& SampleDrawings();

// Draws each sample into a new drawing and saves it into `folder` (which
// must exist). Throws std::runtime_error when a sample cannot be drawn or
// saved. The demo catalogue must be loaded.
void WriteSampleDrawings(const std::string& folder);
