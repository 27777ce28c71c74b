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

void SetCounts(PartGroup& p, double N, SingleStore& stored) {
    p.StileCount = stored(2 * N);
    p.TopRailCount = stored(N);
    p.BottomRailCount = stored(N);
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

PartGroup PlainRule(const GroupInputs& g, SingleStore& stored) {
    const double N = g.N, W = g.W, H = g.H, SW = g.SW, TRW = g.TRW, BRW = g.BRW, CD = g.CD, PC = g.PC;
    PartGroup p;
    SetCounts(p, N, stored);
    if (g.Construction == kRailsBetweenStiles) {
        p.StileLength = stored(H);
        p.RailLength = stored(W - 2 * (SW - CD));
    } else if (g.Construction == kStilesBetweenRails) {
        p.StileLength = stored(H - TRW - BRW + 2 * CD);
        p.RailLength = stored(W);
    }
    p.PanelCount = stored(N);
    p.PanelWidth = stored(W - 2 * (SW - CD) - PC);
    p.PanelHeight = stored(H - TRW - BRW + 2 * CD - PC);
    return p;
}

PartGroup AutomaticRule(const GroupInputs& g, SingleStore& stored) {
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
    SetCounts(p, N, stored);
    if (g.Construction == kRailsBetweenStiles) {
        p.StileLength = stored(H);
        p.RailLength = stored(railBetween);
        if (across) {
            // Centre stiles run between the rails; centre rails fit between
            // the stiles and centre stiles.
            p.CtrStileCount = stored(n * N);
            p.CtrStileLength = stored(between);
            if (down) {
                p.CtrRailCount = stored((n + 1) * m * N);
                p.CtrRailLength = stored(GW + 2 * CD);
            }
        } else if (down) {
            p.CtrRailCount = stored(m * N);
            p.CtrRailLength = stored(W - 2 * SW + 2 * CD);
        }
    } else {
        p.StileLength = stored(between);
        p.RailLength = stored(W);
        if (down) {
            // Centre rails run between the stiles; centre stiles fit between
            // the rails and centre rails.
            p.CtrRailCount = stored(m * N);
            p.CtrRailLength = stored(W - 2 * SW + 2 * CD);
            if (across) {
                p.CtrStileCount = stored((m + 1) * n * N);
                p.CtrStileLength = stored(GH + 2 * CD);
            }
        } else if (across) {
            p.CtrStileCount = stored(n * N);
            p.CtrStileLength = stored(between);
        }
    }

    // Panels, by the centre counts just stored. A negative count (only a
    // negative N gives one) leaves the panel cells at 0.
    if (p.CtrStileCount < 0 || p.CtrRailCount < 0) return p;
    const bool stiles = p.CtrStileCount > 0;
    const bool rails = p.CtrRailCount > 0;
    p.PanelCount = stored((stiles ? n + 1 : 1) * (rails ? m + 1 : 1) * N);
    p.PanelWidth = stored(stiles ? GW + 2 * CD - PC : railBetween - PC);
    p.PanelHeight = stored(rails ? GH + 2 * CD - PC : between - PC);
    return p;
}

}  // namespace trevano::stilecraft
