/*
 * Holds the texts and positions of the staff jobs and departments, and draws the stars and name
 * shared by the staff screen and both dialogs. The job number is the key throughout: it indexes
 * the job table and bounds each department's range.
 */
#include "manager/screens/transfers/staff/StaffTables.h"

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Staff.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {


} // namespace

// The order is fixed by the job numbers: moving a row would give employees of that kind another
// job's name, duties and slot. An unused second duty line is an empty string, not null, because
// the holder's panel draws both.
const StaffJob kStaffJobTable[kStaffJobs] = {
    {"TACTICAL COACH", "TACTICAL C.", "TACTICAL COACHES",
     {"Crossing practice - Free-kick practice - Practice match", ""}, CRectangulo(77, 147, 296, 204)},
    {"TECNICAL COACH", "TECNICAL C.", "TECNICAL COACHES",
     {"Passing practice - Ball control - Tackling practice - One-twos",
      "Shots on goal - Slalom sprints - Penalty practice"},
     CRectangulo(77, 207, 296, 264)},
    {"FITNESS COACH", "FITNESS C.", "FITNESS COACHES", {"Sprints - Shuttle runs  - Strength training", ""},
     CRectangulo(335, 148, 554, 204)},
    {"GOALKEEPING COACH", "GK. COACH", "GOALKEEPING COACHES", {"One on ones - Jumping practice", ""},
     CRectangulo(335, 208, 554, 264)},
    {"CLUB DOCTOR", "CLUB DOCTOR", "DOCTORS",
     {"Treat injured players to speed recovery", "Muscle relaxation - Flexibility training"},
     CRectangulo(129, 310, 295, 366)},
    {"PSYCHOLOGIST", "PSYCHOLOGIST", "PSYCHOLOGISTS", {"Raise the moral of the players", ""},
     CRectangulo(334, 310, 501, 374)},
    {"CHIEF SCOUT", "CHIEF SCOUT", "CHIEF SCOUTS", {"Analyze the opposition", ""}, CRectangulo(129, 370, 295, 426)},
    {"SCOUT", "SCOUT", "SCOUTS", {"Keeps you informed of the transfers", ""}, CRectangulo(334, 370, 501, 434)},
    {"YOUTH TEAM MANAGER", "YOUTH MANAGER", "YOUTH MANAGERS", {"Youth team manager", ""},
     CRectangulo(129, 430, 295, 486)},
    {"YOUTH TEAM SCOUT", "YOUTH TEAM SCOUT", "SCOUTS YOUTH TEAM", {"Search for promising youngsters", ""},
     CRectangulo(334, 430, 501, 494)},
    {"GROUNDSMAN", "GROUNDSMAN", "GROUNDSMEN", {"Ground maintenance", ""}, CRectangulo(129, 489, 295, 545)},
};

// The job ranges include both ends and together cover jobs 0 to 10 once each. A job added to the
// table needs a range here, or filling it would change no photo.
const StaffDepartment kStaffDepartmentTable[kStaffDepartments] = {
    {CPunto(43, 74), 0, 0, 3},   {CPunto(46, 309), 1, 4, 4},  {CPunto(46, 369), 9, 6, 6},
    {CPunto(46, 429), 5, 8, 8},  {CPunto(46, 499), 7, 10, 10}, {CPunto(500, 309), 2, 5, 5},
    {CPunto(500, 369), 4, 7, 7}, {CPunto(500, 429), 6, 9, 9},
};

void DrawLevelBar(CPxlDrawContext& ctx, const CRectangulo& band, int x, const CEmployee& member, CStarSet& stars)
{
    const int w = stars.full.Width();
    const int h = stars.full.Height();
    const int b = band.bottom - band.top;
    // Centres the stars in the band's height: stars 12 high in a band from 13 to 29 start at y 15.
    const int y = band.top + (b - h) / 2;
    const CPunto step(w, 0);
    DrawValueBar(ctx, CRectangulo(x, y, x + w, y + h), &step, stars.full, stars.fullMask, stars.half, stars.halfMask,
                 nullptr, member.level * 10u - 1u);
    ctx.AddStyle(kAlignLeft);
    // The text starts at the stars' top, not the band's, so a change in star height also moves the
    // name. A member without a name gets an empty text.
    ctx.Text(member.name ? member.name : "", CRectangulo(band.left + 2, y, band.right - 6, y + b - 2), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
}
