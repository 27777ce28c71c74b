#include "computations/BaseBoxBack.h"

#include "computations/ComputationRules.h"

namespace trevano {

void BaseBoxEndsFloorAndBack(const CabinetRecord& c, PartSizes& sizes, SingleStore& stored) {
    using D = double;
    if (!(c.BackThickness > 0)) {
        // No back: ends and floor take the full depth.
        sizes.EndWidth = stored(c.CabinetDepth);
        sizes.FloorWidth = sizes.EndWidth;
    } else if (HasOverlayBack(c)) {
        sizes.EndWidth = stored(D(c.CabinetDepth) - D(c.BackThickness));
        sizes.FloorWidth = sizes.EndWidth;
        sizes.BackWidth = stored(c.CabinetLength);
        sizes.BackHeight = stored(D(c.CabinetHeight) - D(c.KickHeight));
    } else {
        // Inset back, in rabbets of the ends, the floor and the nailer; a
        // rabbet as deep as its part is thick is no rabbet. The nailer's
        // rabbet is measured against its height.
        if (c.EndDado < c.EndThickness) {
            sizes.EndWidth = stored(c.CabinetDepth);
            sizes.BackWidth = stored((D(c.CabinetLength) - 2 * D(c.EndThickness)) + 2 * D(c.EndDado));
        } else {
            sizes.EndWidth = stored(D(c.CabinetDepth) - D(c.BackThickness));
            sizes.BackWidth = stored(c.CabinetLength);
        }
        if (c.FloorDado < c.FloorThickness) {
            sizes.FloorWidth = stored(c.CabinetDepth);
            sizes.BackHeight = stored(D(c.CabinetHeight) - D(c.KickHeight) - D(c.NailerHeight) -
                                      D(c.FloorThickness) + D(c.FloorDado));
        } else {
            sizes.FloorWidth = stored(D(c.CabinetDepth) - D(c.BackThickness));
            sizes.BackHeight = stored(D(c.CabinetHeight) - D(c.KickHeight) - D(c.NailerHeight));
        }
        if (c.NailerDado < c.NailerHeight)
            sizes.BackHeight = stored(D(c.NailerDado) + D(sizes.BackHeight));
        else
            sizes.BackHeight = stored(D(c.NailerHeight) + D(sizes.BackHeight));
    }
}

}  // namespace trevano
