// Feeds one input to the database archive reader (with the coach and stadium
// record readers over every entry) and to the text-table reader.
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Stadium.h"
#include "manager/database/TextTable.h"
#include "pxlkit/core/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One scratch file in a folder that is removed when the fuzzer exits.
    const std::string path = WriteFuzzInput("input.bin", data, size);
    if (path.empty())
        return 0;

    CQvxArchive archive;
    if (archive.OpenNamed(path.c_str())) {
        for (int i = 0; i < archive.GetCount(); ++i) {
            const CQvxEntry& e = archive.entries.items[i];
            CMvReadBinaryFile reader;
            if (!reader.OpenMemory(e.data, e.size))
                continue;
            CCoach coach{};
            coach.Read(reader);
            coach.FreeName();
            reader.SeekToBegin();
            CStadium stadium{};
            stadium.Read(reader);
        }
    }

    CTextTable table;
    if (table.Load(path.c_str()) == CTextTable::kLoaded)
        for (uint32_t i = 0; i < table.count; ++i)
            (void)table.texts[i][0];
    return 0;
}
