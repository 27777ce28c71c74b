// The calculator's pictures: the wood-grain board is the one the window has
// always shown, and the window paints it behind its controls.
#include <QImage>
#include <cstdint>

#include "ReckonpadFixture.h"
#include "reckonpad/ui/Artwork.h"

namespace reckonpad::testing {
namespace {

std::uint64_t PixelHash(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::uint64_t h = 0xcbf29ce484222325u;  // FNV-1a over the rows' bytes
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* row = rgb.constScanLine(y);
        for (qsizetype i = 0; i < qsizetype(rgb.width()) * 4; ++i) h = (h ^ row[i]) * 0x100000001b3u;
    }
    return h;
}

TEST(Artwork, TheWoodGrainBoardIsTheOneItAlwaysWas) {
    const QImage board = WoodGrainPicture().toImage();
    ASSERT_EQ(board.size(), QSize(439, 277));
    EXPECT_EQ(board.pixel(0, 0), qRgb(186, 140, 88));
    EXPECT_EQ(board.pixel(438, 276), qRgb(163, 113, 65));
    EXPECT_EQ(PixelHash(board), 0xd1d18e96693bf015u);
}

TEST_F(ReckonpadWindow, PaintsTheBoardBehindItsControls) {
    const QImage shown = window().grab().toImage();
    const QImage board = WoodGrainPicture().toImage();
    ASSERT_EQ(shown.size(), window().size());
    int compared = 0;
    for (int y = 0; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 7) {
            if (window().childAt(x, y)) continue;
            EXPECT_EQ(shown.pixel(x, y), board.pixel(x, y)) << x << "," << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);  // the board shows between the controls
}

}  // namespace
}  // namespace reckonpad::testing
