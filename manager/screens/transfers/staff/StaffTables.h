#pragma once
#include <cstdint>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"

class CEmployee;
class CPxlDrawContext;
struct CStarSet;

inline constexpr uint32_t kStaffJobs = 11;

// What each job kind 0-10 is called and where the staff screen shows it.
struct StaffJob {
    const char* longName;    // the staff slots and the sack dialog
    const char* shortName;   // the sign dialog's job list and captions
    const char* pluralName;  // the sign dialog's candidates caption
    const char* lines[2];    // what the job does, under the current holder
    CRectangulo slot;        // the staff screen's slot
};
extern const StaffJob kStaffJobTable[kStaffJobs];

// The staff screen's eight department photos: the first is the four
// coaches', each other one a single job's.
struct StaffDepartment {
    CPunto at;
    uint32_t folder;  // Graficos\Empleados\<folder>\foto_normal.bmp
    uint32_t firstJob, lastJob;
};
inline constexpr int kStaffDepartments = 8;
extern const StaffDepartment kStaffDepartmentTable[kStaffDepartments];

// A member's level as stars from x in the band (a pair picture for every two
// levels, a single one for an odd level), then his name from the band's left
// edge, in the context's font and colour.
void DrawLevelBar(CPxlDrawContext& ctx, const CRectangulo& band, int x, const CEmployee& member, CStarSet& stars);
