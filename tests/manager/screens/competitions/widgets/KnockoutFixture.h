#pragma once
#include <vector>

#include "manager/database/Country.h"
#include "manager/screens/competitions/CompetitionWidgetsFixture.h"

// The widgets fixture for the knock-out widgets, which also draw the
// countries' flags: those live on the test's device like the badges, so
// they are unloaded with it (reloaded on next use).
class KnockoutFixture : public CompetitionWidgetsFixture {
protected:
    void TearDown() override
    {
        CompetitionWidgetsFixture::TearDown();
        for (CLista<CCountrySurface>* flags : {&gCountryTable.bigFlags, &gCountryTable.miniFlags})
            for (int i = 0; i < flags->count; ++i)
                if (flags->items[i].surface)
                    flags->items[i].surface->Destroy();
    }

    // n ties of the first clubs, each home side scoring i % 5 against 1.
    static std::vector<CMatchRecord> Ties(int n, bool played)
    {
        std::vector<CMatchRecord> ties;
        for (int i = 0; i < n; ++i)
            ties.push_back(Match(ClubId(2 * i % 40), ClubId((2 * i + 1) % 40), i % 5, 1, played));
        return ties;
    }
};
