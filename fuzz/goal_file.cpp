// Feeds arbitrary bytes as a goal replay file: the checks of its sizes and
// texts, its picture's rows copied at the stored pitch and at another, and
// the whole read from "goles\" (packed files unpacked first).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TempInput.h"
#include "manager/screens/matchday/GoalReplay.h"
#include "platform/FileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        if (chdir(FuzzFolder().c_str()) != 0) return false;
        return plat::CreateDirectory("goles") || plat::DirectoryExists("goles");
    }();
    if (!ready) return 0;
    CGoalFileView view{};
    if (CheckGoalFile(data, size, view) == EGoalFileCheck::kGoal) {
        const CQimHeader header = ReadQimHeader(view.picture);
        if (header.magic == CQimHeader::kMagic && header.width > 0 && header.height > 0) {
            const int tight = static_cast<int>(header.width * 3);
            std::vector<uint8_t> rows(static_cast<size_t>(tight + 4) * header.height);
            CopyQimRows(header, view.picture + CQimHeader::kSize, rows.data(), tight);
            CopyQimRows(header, view.picture + CQimHeader::kSize, rows.data(), tight + 4);
        }
    }
    WriteFuzzInput("goles/goal.gol", data, size);
    CLista<CGoalReplay*> goals;
    ReadGoalFolder("goles\\", goals);
    for (int i = 0; i < goals.count; ++i) delete goals.items[i];
    return 0;
}
