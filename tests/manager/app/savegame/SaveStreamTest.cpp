#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "manager/app/savegame/SaveStream.h"

namespace {

// Sections within sections, values of each width, a text and a long run of bytes.
void WriteSample(CSaveWriter& w)
{
    const std::vector<uint8_t> run(5000, 0x5A);
    w.Begin("OUTR");
    w.U8(7);
    w.U16(0x1234);
    w.Begin("INNR");
    w.U32(0xDEADBEEF);
    w.Text("Valdoria");
    w.Text(nullptr);
    w.End();
    w.Bytes(run.data(), run.size());
    w.F64(0.1);
    w.End();
}

// The day-start snapshot is written into the day before's buffer: none of
// the old bytes may show through, whatever their length.
TEST(SaveWriter, ABufferWrittenOverHoldsTheBytesOfAFreshOne)
{
    CSaveWriter fresh;
    WriteSample(fresh);
    const std::vector<uint8_t> want = fresh.Data();
    for (size_t oldSize : {size_t{0}, size_t{3}, want.size() - 1, want.size(), want.size() * 3}) {
        SCOPED_TRACE(oldSize);
        CSaveWriter over(std::vector<uint8_t>(oldSize, 0xAA));
        WriteSample(over);
        EXPECT_EQ(over.Data(), want);
    }
}

} // namespace
