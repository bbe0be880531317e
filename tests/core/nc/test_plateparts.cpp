// Loading a plate's parts: which files are read, which parts are offered, and the failure message.
#include "core/nc/plateparts.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace varnholt {
namespace {

const std::u16string kData = std::filesystem::path(VARNHOLT_TEST_DATA_DIR "/nc").u16string();

// Fills one row of the seven-column table. The mark is in column 2, the shape in 3, the kind in 4
// and the path in 6, counted from 0; the other columns hold fixed text.
void addPart(
    TextTable& parts, std::u16string mark, std::u16string shape, std::u16string kind, std::u16string path)
{
    parts.appendRow({ u"P-1", u"J1", mark, shape, kind, u"", path });
}

TEST(PlateParts, ReadsEachRunOfOneFileOnceAndOffersUnplacedShapes)
{
    TextTable parts(7);
    const std::u16string dxf = kData + u"/r12_entities.dxf";
    addPart(parts, u"A", u"", u"DXF", dxf);
    addPart(parts, u"B", u"", u"DXF", dxf); // same file as the row before: read once
    addPart(parts, u"円 1", u"R = 50", u"CIRCLE", u""); // a mark that holds "円 "
    addPart(parts, u"C", u"600 x 300 ORG_X 10.0 ORG_Y 20.0", u"RECT", u""); // placed already
    addPart(parts, u"D", u"R = 150 0° 90°", u"ARC", u"");
    addPart(parts, u"E", u"", u"GERBER", kData + u"/plate.gbr");
    addPart(parts, u"F", u"", u"DXF", dxf); // separated: read again

    NcCommandList once;
    NcCommandList list;
    std::vector<NcPlacementEntry> offered;
    const NcPlateLoad load = loadPlateParts(parts, list, offered);
    // C already has an origin and the file parts have no shape text, which leaves the circle and
    // the sector.
    EXPECT_EQ(load.offered, 2);
    EXPECT_EQ(load.firstFileName, u"r12_entities.dxf");
    EXPECT_TRUE(load.failures.empty());
    ASSERT_EQ(offered.size(), 2u);
    // The label is the mark, the word for the kind and the shape text. As a mark may hold that
    // word itself, the label cannot be split back safely; row says which part is meant.
    EXPECT_EQ(offered[0].label, u"円 1 円 R = 50");
    EXPECT_EQ(offered[0].row, 2);
    EXPECT_EQ(offered[1].label, u"D 扇形 R = 150 0° 90°");
    EXPECT_EQ(offered[1].row, 4);
    // A and B share one read, then come the Gerber file and the DXF again for F.
    EXPECT_EQ(list.fileStarts().size(), 3u);

    TextTable single(7);
    addPart(single, u"A", u"", u"DXF", dxf);
    std::vector<NcPlacementEntry> none;
    loadPlateParts(single, once, none);
    // The second file starts exactly where a single read of the first one ends, so B added no
    // rows.
    EXPECT_EQ(list.fileStarts()[1], once.size());
}

TEST(PlateParts, FailuresMakeOneMessage)
{
    TextTable parts(7);
    addPart(parts, u"A", u"", u"DXF", kData + u"/missing.dxf");
    addPart(parts, u"B", u"", u"DXF", kData + u"/mid_pair.dxf");
    addPart(parts, u"C", u"", u"DXF", kData + u"/binary.dxf");
    addPart(parts, u"D", u"", u"DXF", kData + u"/r12_entities.dxf");
    NcCommandList list;
    std::vector<NcPlacementEntry> offered;
    const NcPlateLoad load = loadPlateParts(parts, list, offered);
    // mid_pair.dxf is reported although its first rows were read, with the line where reading
    // stopped. Files appear in part order, and D, which reads well, is not named.
    const std::optional<Message> message = readFailureMessage(load.failures);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->caption, u"Error");
    EXPECT_EQ(message->text,
        u"次の NC ファイルを読めませんでした。\r\n" + kData + u"/missing.dxf  開けません\r\n" + kData
            + u"/mid_pair.dxf  21 行目で中断しました\r\n" + kData
            + u"/binary.dxf  バイナリ DXF は読めません");
    // No failures give no message at all, not an empty one.
    EXPECT_FALSE(readFailureMessage({}));
}

} // namespace
} // namespace varnholt
