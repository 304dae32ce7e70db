// Feeds one input to the database archive reader (with the coach and stadium
// record readers over every entry) and to the text-table reader.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Stadium.h"
#include "manager/database/TextTable.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// The readers take file names: each input goes through one scratch file.
const std::string& ScratchFile()
{
    static const std::string name = [] {
        char folder[] = "/tmp/db_archive_fuzz.XXXXXX";
        std::string n = mkdtemp(folder) ? std::string(folder) + "/input.bin" : "db_archive_fuzz.bin";
        return n;
    }();
    return name;
}

bool WriteInput(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(ScratchFile().c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!WriteInput(data, size))
        return 0;

    CQvxArchive archive;
    if (archive.OpenNamed(ScratchFile().c_str())) {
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
    if (table.Load(ScratchFile().c_str()) == CTextTable::kLoaded)
        for (uint32_t i = 0; i < table.count; ++i)
            (void)table.texts[i][0];
    return 0;
}
