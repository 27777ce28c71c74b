#pragma once
// Boxdesk's pictures, drawn in code: the front of each of the nine cabinet
// types (the selection screen's type buttons), the artwork of the splash
// and the exit dialog, and the three labelled drawings of a typical box
// (the picture window SampleCabs). The calculator picture is the suite's.

#include <QPixmap>
#include <QRectF>
#include <QString>

#include "platform/ClassicLook.h"  // CalculatorPicture

class QPainter;

namespace trevano {

// The front of a cabinet type ("B1D", "B2D", "B1D1D", "B2D1D", "B2D2D",
// "SD", "OH1D", "OH2D", "OHM") in the given rectangle.
void PaintCabinetFront(QPainter& p, const QRectF& area, const QString& typeCode);
QPixmap CabinetTypePicture(const QString& typeCode, int width, int height);

// A little run of cabinets, for the splash and the exit dialog.
void PaintKitchenArt(QPainter& p, const QRectF& area);

enum class TypicalBox { Base, Sink, Overhead };
// The labelled perspective drawing, fitted into the rectangle.
void PaintTypicalBox(QPainter& p, const QRectF& area, TypicalBox kind);
// The part names a drawing points out, in drawing order.
QStringList TypicalBoxParts(TypicalBox kind);

}  // namespace trevano
