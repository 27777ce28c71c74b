#pragma once
// The front elevation of a cabinet as line strokes: the same strokes, in the
// same order, serve the elevation window's picture and the printed page; only
// the scale and the point the outline is centred on differ.

#include "CabinetKinds.h"
#include "common/CabinetRecord.h"

#include <vector>

namespace trevano {

// Each input screen draws its own kind of cabinet: base cabinets, stacks of
// drawers, overhead cabinets. The printed page takes the kind the cabinet
// belongs to (InputScreenFor).

// Black is colour 0 of the sixteen-colour palette; Foreground is the
// picture's own foreground colour (the stack of drawers draws its rails in
// it). On paper every stroke is black.
enum class StrokeColour { Black, Foreground };

// A straight line from (x1, y1) to (x2, y2), x to the right and y downward.
// Coordinates are handed to the line operation in single precision.
struct Stroke {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    StrokeColour colour = StrokeColour::Black;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

// The same stroke as computed, in double precision. The printed page places
// its strokes from these: a cabinet beyond the range of a single still has
// a place on the page once the page's scale is reduced to fit it.
struct ExactStroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    StrokeColour colour = StrokeColour::Black;
};

// Whether every coordinate is a finite number. A stroke of a damaged record
// that is not has no place: the picture leaves it out, the printed page is
// not printed at all.
bool HasPlace(const Stroke& stroke);
bool HasPlace(const ExactStroke& stroke);
// The coordinates rounded to single precision, as the line operation takes
// them.
Stroke InSingle(const ExactStroke& stroke);

// The scale, in drawing units per unit of the cabinet's dimensions (per inch,
// or per millimetre for units "M"), and the point the outline is centred on.
struct ElevationFrame {
    double scale = 0;
    double centreX = 0;
    double centreY = 0;
};

// The outline's top-left (x0, y0) and bottom-right (x1, y1) corners; y1 is
// floor level, the foot of the toe kick.
struct ElevationOutline {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The height an elevation draws: the overhead box height for an overhead
// cabinet, the base box height otherwise.
float DrawnHeight(const CabinetRecord& cabinet, InputScreenKind kind);
bool IsMetric(const CabinetRecord& cabinet);

// The opening of one middle drawer of a stack of drawers: its front's
// height less the front overlays at the bottom and the top, held as a float.
float MiddleDrawerOpening(const CabinetRecord& cabinet);

ElevationOutline OutlineOf(const CabinetRecord& cabinet, InputScreenKind kind, const ElevationFrame& frame);

// Every stroke of the cabinet's front, in drawing order. A stack of drawers
// reads the middle-front height that its computation stored in the record.
std::vector<ExactStroke> ExactElevationStrokes(const CabinetRecord& cabinet, InputScreenKind kind,
                                               const ElevationFrame& frame);
// The same in single precision (InSingle), as the picture draws them.
std::vector<Stroke> ElevationStrokes(const CabinetRecord& cabinet, InputScreenKind kind, const ElevationFrame& frame);

// The elevation window's picture: six units to the inch (the picture's unit
// is about one pixel); three when the drawn height is over 60 or the length
// over 96 inches (1524 and 2438.4 millimetres, divided by 25.4). The outline
// is centred on the point (300, 187) of the picture.
double ScreenElevationScale(const CabinetRecord& cabinet, InputScreenKind kind);
ElevationFrame ScreenElevationFrame(const CabinetRecord& cabinet, InputScreenKind kind);

}  // namespace trevano
