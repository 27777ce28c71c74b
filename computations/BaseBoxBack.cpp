#include "computations/BaseBoxBack.h"

#include "computations/ComputationRules.h"

namespace trevano {

void BaseBoxEndsFloorAndBack(const CabinetRecord& c, PartSizes& sizes) {
    using D = double;
    if (!(c.BackThickness > 0)) {
        // No back: ends and floor take the full depth.
        sizes.EndWidth = Stored(c.CabinetDepth, sizes.NotFinite);
        sizes.FloorWidth = sizes.EndWidth;
    } else if (HasOverlayBack(c)) {
        sizes.EndWidth = Stored(D(c.CabinetDepth) - D(c.BackThickness), sizes.NotFinite);
        sizes.FloorWidth = sizes.EndWidth;
        sizes.BackWidth = Stored(c.CabinetLength, sizes.NotFinite);
        sizes.BackHeight = Stored(D(c.CabinetHeight) - D(c.KickHeight), sizes.NotFinite);
    } else {
        // Inset back, in rabbets of the ends, the floor and the nailer; a
        // rabbet as deep as its part is thick is no rabbet. The nailer's
        // rabbet is measured against its height.
        if (c.EndDado < c.EndThickness) {
            sizes.EndWidth = Stored(c.CabinetDepth, sizes.NotFinite);
            sizes.BackWidth = Stored((D(c.CabinetLength) - 2 * D(c.EndThickness)) + 2 * D(c.EndDado), sizes.NotFinite);
        } else {
            sizes.EndWidth = Stored(D(c.CabinetDepth) - D(c.BackThickness), sizes.NotFinite);
            sizes.BackWidth = Stored(c.CabinetLength, sizes.NotFinite);
        }
        if (c.FloorDado < c.FloorThickness) {
            sizes.FloorWidth = Stored(c.CabinetDepth, sizes.NotFinite);
            sizes.BackHeight = Stored(D(c.CabinetHeight) - D(c.KickHeight) - D(c.NailerHeight) -
                                      D(c.FloorThickness) + D(c.FloorDado), sizes.NotFinite);
        } else {
            sizes.FloorWidth = Stored(D(c.CabinetDepth) - D(c.BackThickness), sizes.NotFinite);
            sizes.BackHeight = Stored(D(c.CabinetHeight) - D(c.KickHeight) - D(c.NailerHeight), sizes.NotFinite);
        }
        if (c.NailerDado < c.NailerHeight)
            sizes.BackHeight = Stored(D(c.NailerDado) + D(sizes.BackHeight), sizes.NotFinite);
        else
            sizes.BackHeight = Stored(D(c.NailerHeight) + D(sizes.BackHeight), sizes.NotFinite);
    }
}

}  // namespace trevano
