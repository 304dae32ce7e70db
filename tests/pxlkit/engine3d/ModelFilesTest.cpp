/*
 * Checks how item, container and level-of-detail files are read, written and rejected. Most input
 * is built in memory by itemfile::Bytes, read into an item, and compared through counts, fields
 * and decoded positions; saved items go through a temporary file and are read again. Damage is
 * made by overwriting words at known byte offsets, so those tests depend on the exact layout Bytes
 * writes. The container tests use real files in the fixture's working folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ModelFixture.h"
#include "platform/FileSystem.h"

namespace {

using namespace itemfile;

class ModelFiles : public Device3DTest {
protected:
    // Gives a fresh item named "part" the bytes as its first file. An exception from Add passes
    // through to the test.
    static CPxl3DModelItem Read(const std::string& bytes) {
        CPxl3DModelItem item("part");
        MemFile f(bytes);
        item.Add(f);
        return item;
    }
    // What Save writes, as bytes.
    static std::string Saved(const CPxl3DModelItem& item) {
        FILE* f = std::tmpfile();
        item.Save(f);
        // The length comes from the file position after Save, so this relies on Save leaving the
        // position at the end of what it wrote.
        std::string bytes(size_t(std::ftell(f)), '\0');
        std::rewind(f);
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        return bytes;
    }
    static int32_t WordAt(const std::string& bytes, size_t at) {
        int32_t v;
        // Copied because the offset need not be aligned for an int32_t.
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
    static std::vector<C3DPoint> Positions(const CPxl3DModelItem& item, int s, int f) {
        const CPxl3DFrame& fr = item.states[s].frames[f];
        // A packed frame keeps its count in packed and a float frame in vertices. The output must
        // have its full size before the state decodes into it, as it gets a bare pointer.
        std::vector<C3DPoint> out(size_t(fr.Compressed() ? fr.packed.count : fr.vertices.count));
        item.states[s].Positions(f, out.data());
        return out;
    }
};

TEST_F(ModelFiles, VersionZeroHasOneLevelOneStateNoHooksAndComputedBoxes) {
    const CPxl3DModelItem item = Read(Bytes(0, {Square()}, {{SquareFrame(0), SquareFrame(3)}}));
    EXPECT_STREQ(item.Name(), "PART");
    EXPECT_EQ(item.NDetails(), 1);
    EXPECT_EQ(item.NStates(), 1);
    EXPECT_EQ(item.NFrames(0), 2);
    EXPECT_EQ(item.frame, 0);
    // A file of this version stores no hook, so the frame gets (200, 200, 200), the value HaveHook
    // reports as no hook.
    EXPECT_EQ(item.states[0].frames[1].hook, C3DPoint(200, 200, 200));
    EXPECT_FALSE(item.HaveHook(0, 1));
    // No box is stored either. This one comes from the vertices, and since the square is flat at z
    // = 3 both its z limits are 3.
    EXPECT_EQ(item.Bounds(0, 1), C3DBox(-1, -1, 3, 1, 1, 3));
    EXPECT_FALSE(item.transparentTexture);
}

TEST_F(ModelFiles, VersionFourIgnoresTheHeaderFrameCount) {
    std::string bytes = Bytes(4, {Square()}, {{SquareFrame()}, {SquareFrame(1), SquareFrame(2), SquareFrame(3)}});
    const int32_t ignored = 99;
    // The states carry their own counts, 1 and 3, and those must win over the 99 written here.
    std::memcpy(bytes.data() + 8, &ignored, 4);  // after the version and the flags
    const CPxl3DModelItem item = Read(bytes);
    EXPECT_EQ(item.NStates(), 2);
    EXPECT_EQ(item.NFrames(0), 1);
    EXPECT_EQ(item.NFrames(1), 3);
    EXPECT_EQ(Positions(item, 1, 2)[3], C3DPoint(-1, 1, 3));
}

TEST_F(ModelFiles, OddFaceCountsArePaddedToAWord) {
    // A face takes 6 bytes, so 1 or 3 faces end two bytes short of a 4-byte boundary and get two
    // bytes of padding, while 2 faces fill 12 bytes and get none. A reader that missed the padding
    // would take all that follows two bytes off.
    for (int faces : {1, 2, 3}) {
        Level l = Square();
        l.dup = {};
        l.uv.resize(8);
        // The last float of the level and the first position of the frame are both checked, so a
        // shift on either side of the state header shows.
        l.uv[7] = 0.75f;
        l.faces.assign(size_t(3 * faces), 1);
        const CPxl3DModelItem item = Read(Bytes(8, {l}, {{SquareFrame(2)}}));
        EXPECT_EQ(item.NFaces(0), faces);
        EXPECT_EQ(item.details[0].texMaps[0][3].v, 0.75f) << faces;
        EXPECT_EQ(Positions(item, 0, 0)[0], C3DPoint(-1, -1, 2)) << faces;
    }
}

TEST_F(ModelFiles, RenderIndexPastTheGeometricVerticesMapsThroughTheDuplicates) {
    const CPxl3DModelItem item = Read(Bytes(8, {Square()}, {{SquareFrame()}}));
    const CPxl3DModelItemDetailInfo& l = item.details[0];
    // Four geometric vertices and one duplicate make five render vertices. Render index 4 is past
    // the geometric ones and maps to dup[4 - 4] = 0, while index 2 is below 4 and maps to itself.
    EXPECT_EQ(l.renderCount, 5);
    EXPECT_EQ(l.renderFaces[3], 4);
    EXPECT_EQ(l.geomFaces[3], 0);
    EXPECT_EQ(l.geomFaces[4], 2);
}

TEST_F(ModelFiles, SavedItemsReadBackAsWritten) {
    // -8 plain; -9 with a second list; -10 with colours (the second list is not written).
    const struct {
        bool second, colours;
        int32_t version;
    } cases[] = {{false, false, -8}, {true, false, -9}, {true, true, -10}};
    for (const auto& c : cases) {
        Frame f = SquareFrame(0.5f, C3DPoint(1, 2, 3));
        f.offset = C3DPoint(0.25f, 0, 0);
        f.colours = {0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF00};
        Frame g = SquareFrame(1);
        // The second frame has colours too, because a version 10 file holds them for every frame
        // and the reader would otherwise run out of step.
        g.colours = f.colours;
        // The last argument sets the flags word to 1, which the item reads as transparentTexture
        // and Save must keep.
        CPxl3DModelItem item = Read(Bytes(c.colours ? 10 : 8, {Square()}, {{f, g}}, "", 1));
        if (c.second) {
            CPxl3DModelItemDetailInfo& l2 = *item.details2.AddNew();
            // Its own five render vertices over four geometric ones and one more.
            l2 = item.details[0];
            l2.geomCount = 5;
            l2.dupMap.SetSize(5);
            // Vertices 0 to 3 map to themselves and vertex 4 to 4 % 4 = 0, so the added vertex has
            // a source whose position it can take.
            for (int k = 0; k < 5; ++k) l2.dupMap[k] = k % 4;
        }
        const std::string bytes = Saved(item);
        EXPECT_EQ(WordAt(bytes, 0), c.version);
        const CPxl3DModelItem back = Read(bytes);
        EXPECT_TRUE(back.transparentTexture) << c.version;
        // An item with both colours and a second list is saved as -10 and comes back without the
        // list.
        EXPECT_EQ(back.details2.count, c.version == -9 ? 1 : 0) << c.version;
        EXPECT_EQ(back.hasColors, c.colours) << c.version;
        EXPECT_EQ(back.details[0].renderFaces.count, 6);
        EXPECT_EQ(back.details[0].geomFaces[3], 0);
        EXPECT_EQ(back.details[0].texMaps[0][4].u, 0.5f);
        EXPECT_EQ(back.states[0].frames[0].hook, C3DPoint(1, 2, 3)) << c.version;
        EXPECT_EQ(back.states[0].frames[0].offset, C3DPoint(0.25f, 0, 0));
        std::vector<C3DPoint> read = Positions(back, 0, 1);
        EXPECT_EQ(read.size(), c.version == -9 ? 5u : 4u);
        // Frames read from a -9 file have the extra fifth vertex. It is cut off here so that the
        // four shared ones can be compared with the item that was saved.
        read.resize(4);
        EXPECT_EQ(read, Positions(item, 0, 1)) << c.version;
        EXPECT_EQ(back.Bounds(0, 0), item.Bounds(0, 0));
        if (c.colours) { EXPECT_EQ(back.states[0].frames[0].colors[2], 0x99AABBCCu); }
        if (c.version == -9) {
            EXPECT_EQ(back.details2[0].dupMap[4], 0);
            EXPECT_EQ(back.details2[0].renderFaces[3], 4);
        }
    }
}

TEST_F(ModelFiles, LaterAddsAppendStatesKeepLevelsAndDropTheSecondList) {
    CPxl3DModelItem item = Read(Bytes(8, {Square()}, {{SquareFrame()}}));
    CPxl3DModelItemDetailInfo& l2 = *item.details2.AddNew();
    l2 = item.details[0];
    l2.geomCount = 5;
    // Saving and reading back gives an item that has its second list from a file, with frames to
    // match.
    CPxl3DModelItem nine = Read(Saved(item));
    ASSERT_EQ(nine.details2.count, 1);
    Level other = Square();
    other.faces = {0, 1, 2};
    MemFile more(Bytes(8, {other}, {{SquareFrame(4), SquareFrame(5)}}));
    // The second file brings one face and two frames. Its frames become state 1, but its level is
    // dropped, so the face count stays at 2.
    nine.Add(more);
    EXPECT_EQ(nine.NStates(), 2);
    EXPECT_EQ(nine.NFaces(0), 2);  // the first file's level
    EXPECT_EQ(nine.details2.count, 0);
    EXPECT_EQ(Positions(nine, 1, 1)[0], C3DPoint(-1, -1, 5));
}

TEST_F(ModelFiles, RemovingTheFirstLevelCutsFramesToTheNextOne) {
    Level big, small;
    big.geom = 500;
    // Two floats a render vertex: 500 vertices need 1000 and 200 need 400. The levels have no
    // faces, as only the vertex counts matter here.
    big.uv.resize(1000);
    small.geom = 200;
    small.uv.resize(400);
    Frame f;
    for (int i = 0; i < 500; ++i) f.pos.push_back(C3DPoint(float(i), 0, 0));
    CPxl3DModelItem item = Read(Bytes(8, {big, small}, {{f, f}}));
    // Levels share the frames' vertices and each uses the first geom of them. Once the level of
    // 500 is gone, the vertices past 200 serve no level, and every frame is cut, not just the
    // current one.
    item.RemoveDetail(0);
    EXPECT_EQ(item.NDetails(), 1);
    for (int fr = 0; fr < 2; ++fr) {
        const std::vector<C3DPoint> kept = Positions(item, 0, fr);
        ASSERT_EQ(kept.size(), 200u);
        EXPECT_EQ(kept[199], C3DPoint(199, 0, 0));
    }
}

TEST_F(ModelFiles, RemovingTheOnlyStateLeavesNoFrame) {
    CPxl3DModelItem item = Read(Bytes(8, {Square()}, {{SquareFrame(), SquareFrame()}}));
    item.SetFrame(1, 0);
    item.RemoveState(0);
    // With no state left the frame index is -1 while the state index stays 0, so a state of 0 does
    // not prove that there is one.
    EXPECT_EQ(item.frame, -1);
    EXPECT_EQ(item.state, 0);
    EXPECT_EQ(item.NStates(), 0);
}

TEST_F(ModelFiles, DamagedItemFilesThrowWithTheNameAndLeaveTheItemEmpty) {
    const std::string good = Bytes(8, {Square()}, {{SquareFrame()}});
    // Returns the good file with one word overwritten and its length unchanged, so a case fails
    // for that word alone.
    auto with = [&](size_t at, int32_t word) {
        std::string b = good;
        std::memcpy(b.data() + at, &word, 4);
        return b;
    };
    // The v8 layout: version, flags, name[128], level count, then F, V, R at 140.
    Level pastRender = Square(), pastGeom = Square();
    // The square has render vertices 0 to 4 and geometric vertices 0 to 3, so 5 and 4 are the
    // first values out of range.
    pastRender.faces[2] = 5;
    pastGeom.dup = {4};
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a name of 128 bytes", Bytes(8, {Square()}, {{SquareFrame()}}, std::string(128, 'T'))},
        {"a face past the render vertices", Bytes(8, {pastRender}, {{SquareFrame()}})},
        {"a duplicate past the geometric vertices", Bytes(8, {pastGeom}, {{SquareFrame()}})},
        {"a negative level count", with(136, -1)},
        {"a negative face count", with(140, -1)},
        {"fewer render than geometric vertices", with(148, 3)},
        {"a frame count beyond the file", with(good.size() - 120, 1000000)},
        {"an unknown version", with(0, -11)},
        {"a cut file", good.substr(0, good.size() - 3)},
        {"nothing at all", ""},
    };
    for (const auto& c : cases) {
        // The item starts out filled, so the zero counts at the end show that a failed Add also
        // drops what was there before.
        CPxl3DModelItem item = Read(good);
        MemFile f(c.bytes);
        // The exception must carry this name as its text, so that an error tells which file was at
        // fault.
        f.name = "modelos\\roto.itm";
        try {
            item.Add(f);
            ADD_FAILURE() << c.what;
        } catch (const CPxlException& e) {
            EXPECT_EQ(e.code, -65536) << c.what;
            EXPECT_STREQ(e.text, "modelos\\roto.itm") << c.what;
        }
        EXPECT_EQ(item.NStates(), 0) << c.what;
        EXPECT_EQ(item.NDetails(), 0) << c.what;
    }
}

TEST_F(ModelFiles, LevelOfDetailFileReordersFramesAndReplacesLevels) {
    CPxl3DModelItem item = Read(Bytes(8, {Square()}, {{SquareFrame()}}));
    // The layout is a version word, the length of the vertex map, the map, the number of levels
    // and then the levels. Entry i of the map is the new place of vertex i, so {3, 0, 1, 2} sends
    // vertex 0 to 3 and vertex 1 to 0.
    std::string lod;
    PutLong(lod, -8);
    PutLong(lod, 4);
    for (int to : {3, 0, 1, 2}) PutLong(lod, to);
    PutLong(lod, 1);
    const std::string body = Bytes(8, {Level{{0, 1, 2}, 3, {}, {0, 0, 0, 0, 0, 0}}}, {{}});
    // The record is cut out of a complete item file: 12 bytes of counts, 8 for one padded face and
    // 24 for three texture pairs. It starts at 140, after version, flags, name and level count.
    lod += body.substr(140, 12 + 8 + 24);  // one level record of the v8 layout
    MemFile f(lod);
    item.AddDetail(f);
    EXPECT_EQ(item.NDetails(), 1);
    // The new level replaces the old one and uses 3 vertices, but the frames keep all 4, as the
    // position read at index 3 shows.
    EXPECT_EQ(item.NVerts(0), 3);
    EXPECT_EQ(item.details[0].texMaps.count, 1);
    const std::vector<C3DPoint> moved = Positions(item, 0, 0);
    EXPECT_EQ(moved[3], C3DPoint(-1, -1, 0));  // vertex 0 went to 3
    EXPECT_EQ(moved[0], C3DPoint(1, -1, 0));

    std::string twice = lod;
    PutLong(twice, 0);
    std::memcpy(twice.data() + 8, "\0\0\0\0", 4);  // the map sends two vertices to 0
    MemFile bad(twice);
    EXPECT_THROW(item.AddDetail(bad), CPxlException);
    // The map has become {0, 0, 1, 2}, which fills no place 3. The item is emptied, just as it is
    // after a damaged item file.
    EXPECT_EQ(item.NStates(), 0);
}

TEST_F(ModelFiles, ContainerKeepsPackingAndLimits) {
    ASSERT_TRUE(plat::CreateDirectory("modelos"));
    TempWorkDir::Write("modelos/b.itm", Bytes(8, {Square()}, {{SquareFrame(0), SquareFrame(0.5f)}}));
    CPxl3DModel model;
    model.Add("modelos\\b.itm");
    ASSERT_EQ(model.GetNumSubModels(), 1);
    EXPECT_STREQ(model.GetSubModelName(0), "");  // a plain item file
    model.items[0].SetName("B");
    // The part named later comes first: parts are kept in name order, so "A" is item 0 and "B" is
    // item 1 in both models.
    model("a").Add("modelos\\b.itm");
    model.CompressNuevo();
    ASSERT_EQ(model.CompressedNew(), 1);
    model.Save("modelos\\m.mdl");
    const std::string bytes = TempWorkDir::Read("modelos/m.mdl");
    EXPECT_EQ(uint32_t(WordAt(bytes, 0)), 0xFF7FFFFDu);
    EXPECT_EQ(WordAt(bytes, 4), 1);

    CPxl3DModel back;
    back.Create("modelos\\m.mdl");
    ASSERT_EQ(back.GetNumSubModels(), 2);
    EXPECT_STREQ(back.GetSubModelName(0), "A");
    EXPECT_EQ(back.CompressedNew(), 1);
    EXPECT_EQ(back.LimitMin(), model.LimitMin());
    EXPECT_EQ(back.LimitMax(), model.LimitMax());
    EXPECT_TRUE(back.items[1].states[0].CompressedNew());
    EXPECT_EQ(Positions(back.items[1], 0, 1), Positions(model.items[1], 0, 1));
    // Comparing two packed models alone would miss an error made while packing, so one vertex is
    // also checked against the value written to the item file.
    EXPECT_EQ(Positions(back.items[1], 0, 1)[2], C3DPoint(1, 1, 0.5f));
    // A copy decodes through its own tables.
    const CPxl3DModel copy(back);
    // Were the tables shared, the copy would depend on the life of its source. The pointers must
    // differ while the decoded positions stay equal.
    EXPECT_NE(copy.items[0].states[0].DesCompX(), back.items[0].states[0].DesCompX());
    EXPECT_EQ(Positions(copy.items[0], 0, 1), Positions(back.items[0], 0, 1));

    // The cut leaves 132 bytes of the saved container, and Create must throw instead of reading
    // past them.
    TempWorkDir::Write("modelos/cut.mdl", bytes.substr(0, 8 + 24 + 100));
    CPxl3DModel cut;
    EXPECT_THROW(cut.Create("modelos\\cut.mdl"), CPxlException);
}

TEST_F(ModelFiles, NamedLevelOfDetailFilesGoToTheirPartsOnly) {
    ASSERT_TRUE(plat::CreateDirectory("modelos"));
    TempWorkDir::Write("modelos/p.itm", Bytes(8, {Square()}, {{SquareFrame()}}));
    CPxl3DModel model;
    model("B").Add("modelos\\p.itm");
    model("A").Add("modelos\\p.itm");
    std::string lod;
    PutLong(lod, -7);
    PutLong(lod, 2);
    // No part is called "z", yet its section must be read through to find the one for "b". That
    // name matches part "B", as case does not count.
    for (const char* part : {"z", "b"}) {
        PutName(lod, part);
        PutLong(lod, -8);
        PutLong(lod, 0);  // no reordering
        PutLong(lod, 0);  // no levels
    }
    TempWorkDir::Write("modelos/p.lod", lod);
    model.AddDetail("modelos\\p.lod");
    EXPECT_EQ(model.items[0].NDetails(), 1);
    // An empty list of levels still replaces the old one, so "B" is left with none while "A",
    // which the file does not name, keeps its level.
    EXPECT_EQ(model.items[1].NDetails(), 0);
}

} // namespace
