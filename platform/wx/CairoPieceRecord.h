#pragma once
// A repeated piece's drawing calls kept on a cairo recording surface, in the
// device space of the pages they were drawn for. Painted onto a page with
// that mapping, the same calls reach the page; a PDF or PostScript surface
// writes the recording once, as a form that every page refers to.

#include "platform/RepeatedPiece.h"

#include <functional>

class wxDC;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_matrix cairo_matrix_t;

namespace platform {

class CairoPieceRecord final : public RepeatedPiece::Record {
public:
    // Records what `draw` draws on a page DC whose context maps as
    // `mapping` does.
    CairoPieceRecord(const cairo_matrix_t& mapping, const std::function<void(wxDC&)>& draw);
    ~CairoPieceRecord() override;
    CairoPieceRecord(const CairoPieceRecord&) = delete;
    CairoPieceRecord& operator=(const CairoPieceRecord&) = delete;

    // Paints the recording onto `cr`, whose mapping it was made for, inside
    // its clip; the context's state is left as it was.
    void PaintOn(cairo_t* cr) const;

private:
    cairo_surface_t* m_surface;
};

} // namespace platform
