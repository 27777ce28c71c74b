// The two rules of a group. Inputs are singles; every formula is evaluated
// in double and rounded once where its cell is stored; a cell whose value is
// no finite single is stored as 0 and noted. The splits n and m are whole
// numbers held as singles, found from the single-precision quotients.

#include "FrameAndPanelGroup.h"

#include "PanelDoorStandards.h"
#include "common/StoredSingle.h"

#include <cmath>

namespace trevano::stilecraft {
namespace {

void SetCounts(PartGroup& p, double N, bool& notFinite) {
    p.StileCount = Stored(2 * N, notFinite);
    p.TopRailCount = Stored(N, notFinite);
    p.BottomRailCount = Stored(N, notFinite);
}

// Centre parts in one door across (or down): the quotient is taken in single
// precision; its whole part, less 1 when it is whole, so that the parts
// divide the door into the fewest pieces none larger than the maximum.
float CentreSplits(float size, float maximum) {
    const float quotient = size / maximum;  // single division: an overflow gives an infinity
    float whole = std::floor(quotient);
    if (quotient == whole) whole -= 1;
    return whole;
}

}  // namespace

PartGroup PlainRule(const GroupInputs& g, bool& notFinite) {
    const double N = g.N, W = g.W, H = g.H, SW = g.SW, TRW = g.TRW, BRW = g.BRW, CD = g.CD, PC = g.PC;
    PartGroup p;
    SetCounts(p, N, notFinite);
    if (g.Construction == kRailsBetweenStiles) {
        p.StileLength = Stored(H, notFinite);
        p.RailLength = Stored(W - 2 * (SW - CD), notFinite);
    } else if (g.Construction == kStilesBetweenRails) {
        p.StileLength = Stored(H - TRW - BRW + 2 * CD, notFinite);
        p.RailLength = Stored(W, notFinite);
    }
    p.PanelCount = Stored(N, notFinite);
    p.PanelWidth = Stored(W - 2 * (SW - CD) - PC, notFinite);
    p.PanelHeight = Stored(H - TRW - BRW + 2 * CD - PC, notFinite);
    return p;
}

PartGroup AutomaticRule(const GroupInputs& g, bool& notFinite) {
    const double N = g.N, W = g.W, H = g.H, SW = g.SW, TRW = g.TRW, BRW = g.BRW;
    const double CSW = g.CSW, CRW = g.CRW, CD = g.CD, PC = g.PC;
    const bool across = g.MaxW < g.W;
    const bool down = g.MaxH < g.H;
    const double n = across ? CentreSplits(g.W, g.MaxW) : 0.0;
    const double m = down ? CentreSplits(g.H, g.MaxH) : 0.0;
    // One panel opening between the stiles and centre stiles, and between
    // the rails and centre rails.
    const double GW = (W - 2 * SW - n * CSW) / (n + 1);
    const double GH = (H - TRW - BRW - m * CRW) / (m + 1);
    const double between = H - TRW - BRW + 2 * CD;  // a stile that fits between the rails
    const double railBetween = W - 2 * (SW - CD);   // a rail that fits between the stiles

    PartGroup p;
    SetCounts(p, N, notFinite);
    if (g.Construction == kRailsBetweenStiles) {
        p.StileLength = Stored(H, notFinite);
        p.RailLength = Stored(railBetween, notFinite);
        if (across) {
            // Centre stiles run between the rails; centre rails fit between
            // the stiles and centre stiles.
            p.CtrStileCount = Stored(n * N, notFinite);
            p.CtrStileLength = Stored(between, notFinite);
            if (down) {
                p.CtrRailCount = Stored((n + 1) * m * N, notFinite);
                p.CtrRailLength = Stored(GW + 2 * CD, notFinite);
            }
        } else if (down) {
            p.CtrRailCount = Stored(m * N, notFinite);
            p.CtrRailLength = Stored(W - 2 * SW + 2 * CD, notFinite);
        }
    } else {
        p.StileLength = Stored(between, notFinite);
        p.RailLength = Stored(W, notFinite);
        if (down) {
            // Centre rails run between the stiles; centre stiles fit between
            // the rails and centre rails.
            p.CtrRailCount = Stored(m * N, notFinite);
            p.CtrRailLength = Stored(W - 2 * SW + 2 * CD, notFinite);
            if (across) {
                p.CtrStileCount = Stored((m + 1) * n * N, notFinite);
                p.CtrStileLength = Stored(GH + 2 * CD, notFinite);
            }
        } else if (across) {
            p.CtrStileCount = Stored(n * N, notFinite);
            p.CtrStileLength = Stored(between, notFinite);
        }
    }

    // Panels, by the centre counts just stored. A negative count (only a
    // negative N gives one) leaves the panel cells at 0.
    if (p.CtrStileCount < 0 || p.CtrRailCount < 0) return p;
    const bool stiles = p.CtrStileCount > 0;
    const bool rails = p.CtrRailCount > 0;
    p.PanelCount = Stored((stiles ? n + 1 : 1) * (rails ? m + 1 : 1) * N, notFinite);
    p.PanelWidth = Stored(stiles ? GW + 2 * CD - PC : railBetween - PC, notFinite);
    p.PanelHeight = Stored(rails ? GH + 2 * CD - PC : between - PC, notFinite);
    return p;
}

}  // namespace trevano::stilecraft
