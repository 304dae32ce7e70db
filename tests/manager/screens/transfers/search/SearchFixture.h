#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../CardFixture.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/app/WindowPaint.h"

// The card fixture's club without staff, its league and a second league of
// its country registered; message boxes are answered and their texts kept.
class SearchFixture : public CardFixture {
protected:
    using Step = std::function<void(CPxlWindow&)>;
    static constexpr uint16_t kSecondLeague = 1004;
    static constexpr uint8_t kCountry = 30;

    void SetUp() override
    {
        CardFixture::SetUp();
        club->humanClub->FreeStaff();
        club->leagueCountry = kCountry;
        second = new CardLeague(kSecondLeague);
        registry.Adopt(second);
    }

    // A member of staff of the kind and level in the club's post.
    void Hire(uint32_t kind, uint8_t level)
    {
        auto* e = new CEmployee;
        e->kind = static_cast<uint8_t>(kind);
        e->Init("Staff Member", level);
        e->wage = 20;
        club->SetEmployee(kind, e);
    }

    // A step that notes the box's text and presses its button captioned `button`.
    Step Answer(const char* button)
    {
        return [this, button](CPxlWindow& box) {
            boxes.push_back(BoxText(box));
            for (CPxlWindow* w = box.FirstChild(); w; w = w->NextWnd())
                if (w->GetWndType() == kWndButton && std::strstr(w->GetText(), button)) {
                    Click(*w);
                    return;
                }
            ADD_FAILURE() << "no button " << button;
        };
    }
    static Step Press(CPxlWindow& control)
    {
        return [&control](CPxlWindow&) { Click(control); };
    }
    // Players of other clubs, in the table's order.
    std::vector<CPlayer*> Strangers(int n) const
    {
        std::vector<CPlayer*> out;
        CLista<CPlayer*> all;
        gPlayerTable.CollectAll(all);
        for (int i = 0; i < all.count && static_cast<int>(out.size()) < n; ++i) {
            CPlayer* p = all.items[i];
            if (p->teamId != kClub && p->contract.teamId != kClub && p->teamId < kFreeTransferTeamId &&
                !p->pendingOffer)
                out.push_back(p);
        }
        return out;
    }

    static void Paint(CPxlWindow& w, CPxlDrawContext& ctx) { PaintAlone(w, ctx); }
    static uint32_t Pixel(CPxlDrawContext& ctx, int x, int y) { return PixelAt(ctx, x, y); }
    // Whether a pixel of the box is within 8 of the colour in each channel.
    static bool HasColourNear(CPxlDrawContext& ctx, const CRectangulo& box, uint32_t colour)
    {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                const uint32_t p = Pixel(ctx, x, y);
                bool near = true;
                for (int shift = 0; shift < 24; shift += 8)
                    near = near && std::abs(static_cast<int>(p >> shift & 0xFF) -
                                            static_cast<int>(colour >> shift & 0xFF)) <= 8;
                if (near)
                    return true;
            }
        return false;
    }
    // Solid pictures for a star set: full stars red, half stars blue.
    static void SolidStars(CStarSet& stars)
    {
        for (auto [picture, mask, colour] :
             {std::tuple{&stars.full, &stars.fullMask, 0xFF0000u}, std::tuple{&stars.half, &stars.halfMask, 0x0000FFu}}) {
            ASSERT_TRUE(picture->Create(3, 3, 32, 0, kNoColorKey));
            picture->IdxFillRect(colour);
            ASSERT_TRUE(mask->Create(3, 3, 8, 0, kNoColorKey));
            mask->IdxFillRect(255);
        }
    }

    CardLeague* second = nullptr;
    std::vector<std::string> boxes;
};
