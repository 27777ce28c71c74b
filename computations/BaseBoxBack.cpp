#include "computations/BaseBoxBack.h"

#include "computations/ComputationRules.h"

namespace trevano {

void BaseBoxEndsFloorAndBack(const CabinetRecord& c, PartSizes& sizes) {
    using D = double;
    if (!(c.BackThickness > 0)) {
        // No back: ends and floor take the full depth.
        sizes.EndWidth = Stored(c.CabinetDepth);
        sizes.FloorWidth = sizes.EndWidth;
    } else if (HasOverlayBack(c)) {
        sizes.EndWidth = Stored(D(c.CabinetDepth) - D(c.BackThickness));
        sizes.FloorWidth = sizes.EndWidth;
        sizes.BackWidth = Stored(c.CabinetLength);
        sizes.BackHeight = Stored(D(c.CabinetHeight) - D(c.KickHeight));
    } else {
        // Inset back, in rabbets of the ends, the floor and the nailer; a
        // rabbet as deep as its part is thick is no rabbet. The nailer's
        // rabbet is measured against its height.
        if (c.EndDado < c.EndThickness) {
            sizes.EndWidth = Stored(c.CabinetDepth);
            sizes.BackWidth = Stored((D(c.CabinetLength) - 2 * D(c.EndThickness)) + 2 * D(c.EndDado));
        } else {
            sizes.EndWidth = Stored(D(c.CabinetDepth) - D(c.BackThickness));
            sizes.BackWidth = Stored(c.CabinetLength);
        }
        if (c.FloorDado < c.FloorThickness) {
            sizes.FloorWidth = Stored(c.CabinetDepth);
            sizes.BackHeight = Stored(D(c.CabinetHeight) - D(c.KickHeight) - D(c.NailerHeight) -
                                      D(c.FloorThickness) + D(c.FloorDado));
        } else {
            sizes.FloorWidth = Stored(D(c.CabinetDepth) - D(c.BackThickness));
            sizes.BackHeight = Stored(D(c.CabinetHeight) - D(c.KickHeight) - D(c.NailerHeight));
        }
        if (c.NailerDado < c.NailerHeight)
            sizes.BackHeight = Stored(D(c.NailerDado) + D(sizes.BackHeight));
        else
            sizes.BackHeight = Stored(D(c.NailerHeight) + D(sizes.BackHeight));
    }
}

}  // namespace trevano
