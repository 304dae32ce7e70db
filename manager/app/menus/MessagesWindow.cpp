#include "manager/app/menus/MessagesWindow.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/frame/StaffDialogs.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Merchandise.h"
#include "manager/club/PlayerSearch.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"

const PXLW_MSGENTRY CMessagesWindow::pxlwMsgEntry[] = {
    {kNcClick, 0, 0, PxlwOn(&CMessagesWindow::OnCharacterClick)},
    {kNcClick, 1, kMaxAnswers, PxlwOn(&CMessagesWindow::OnAnswer)},
    {kNcClick, kFirstNumberId, kFirstNumberId + kNumberButtons - 1, PxlwOn(&CMessagesWindow::OnMessageButton)},
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CMessagesWindow::OnDeleteMessage)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMessagesWindow::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CMessagesWindow::pxlwMsgEntry};

namespace {

constexpr const char* kFolder = "graficos\\MenuManager\\";
const CColor kAnswerText(148, 243, 238);
const CColor kAnswerLit(255, 223, 0);
const CColor kNone(0xFFFFFFFFu);
constexpr uint32_t kAnswerStyle = 0x200920;
constexpr long kAnswersTop = 214;
constexpr int32_t kSpeechEvent = 71;

// Answers that take the manager to another screen, and the screen.
struct Navigation {
    uint32_t answer;
    uint32_t screen;
};
constexpr Navigation kNavigation[] = {
    {10001, 920}, {10002, 921}, {10003, 922}, {10004, 923}, {10005, 924}, {10006, 925}, {10007, 926},
    {10008, 927}, {1212, 927},  {10009, 928}, {1215, 929},  {10010, 929}, {10011, 931}, {10012, 932},
    {10013, 933}, {1205, 934},  {10014, 934}, {10015, 935}, {10016, 938}, {1211, 939},  {1216, 939},
    {10017, 939}, {1424, 941},  {10018, 941}, {10019, 943}, {1222, 944},  {1438, 944},  {10020, 944},
    {10021, 950}, {10022, 956}, {10023, 957}, {1173, 958},  {1347, 958},  {10024, 958}, {10025, 959},
    {10026, 960}, {10027, 961}, {10028, 962}, {1496, 965},
};

// The navigation answer an empty inbox offers, by sender category.
constexpr uint32_t kEmptyInboxAnswers[kSenderCategories] = {10012, 10013, 10008, 10020, 10017,
                                                            10018, 10018, 10011, 10008};
constexpr uint32_t kDismissStaff = 1240;

constexpr uint32_t kNeverOffered[] = {1244, 1047, 1048, 1062, 1164, 1172, 1256, 1260,
                                      1261, 1262, 1263, 1264, 1265, 1421};

// The shop prices an answer sets.
struct PriceAnswer {
    uint32_t answer;
    uint32_t price;
};
constexpr PriceAnswer kPriceAnswers[] = {{1237, 10000}, {1238, 15000}, {1239, 20000}, {1241, 5000}, {1242, 12000}};

// Answers that open the player card at a page (screen 955).
struct CardAnswer {
    uint32_t answer;
    uint32_t page;
};
constexpr CardAnswer kCardAnswers[] = {{1050, 5}, {1204, 5}, {1254, 5}, {1259, 5}, {1419, 5},
                                       {1214, 4}, {1219, 6}, {1378, 6}, {1395, 6}};

// Staff an answer hires: the job and the follow-up.
struct HireAnswer {
    uint32_t answer;
    uint32_t job;
    uint32_t followUp;
};
constexpr HireAnswer kHireAnswers[] = {{1426, kJobPsychologist, 1440},
                                       {1428, kJobGroundsman, 1442},
                                       {1430, kJobChiefScout, 1443}};

// Answers that raise a level of the ground's facilities (kinds 0, 2, 3 and 4
// of the facility works) or of its extras (the sickroom), the level's bound
// and the follow-up.
struct WorksAnswer {
    uint32_t answer;
    uint32_t CStadiumWorks::*level;
    uint32_t bound;
    bool extras;
    uint32_t followUp;
};
constexpr WorksAnswer kWorksAnswers[] = {
    {1431, &CStadiumWorks::floodlights, FacilityLevelCount[0], false, 1444},
    {1432, &CStadiumWorks::changingRooms, FacilityLevelCount[2], false, 1445},
    {1433, &CStadiumWorks::scoreboard, FacilityLevelCount[3], false, 1446},
    {1353, &CStadiumWorks::stadiumAccess, FacilityLevelCount[4], false, 1448},
    {1434, &CStadiumWorks::sickroom, ExtraLevelCount[0], true, 1447},
};

// The win bonus promised to the players.
struct BonusAnswer {
    uint32_t answer;
    uint32_t amount;
};
constexpr BonusAnswer kBonusAnswers[] = {{1246, 10000000}, {1247, 20000000}};
constexpr uint32_t kBonusFollowUp = 1499;

template <class T, size_t N>
const T* FindAnswer(const T (&table)[N], uint32_t answer)
{
    for (const T& e : table)
        if (e.answer == answer)
            return &e;
    return nullptr;
}

bool IsNeverOffered(uint32_t id)
{
    return std::find(std::begin(kNeverOffered), std::end(kNeverOffered), id) != std::end(kNeverOffered);
}

constexpr uint32_t kContractAnswers[] = {1051, 1166, 1174, 1255, 1366, 1420, 1455, 1456, 1458, 1459};
constexpr uint32_t kFeeAnswers[] = {1175, 1176, 1177, 1225, 1231, 1409};
constexpr uint32_t kWithdrawAnswers[] = {1223, 1232, 1307, 1337, 1461};
constexpr uint32_t kListAnswers[] = {1049, 1249, 1422};

template <size_t N>
bool In(const uint32_t (&ids)[N], uint32_t id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

CHumanClub* ClubOf(CTeam* team) { return team ? team->humanClub : nullptr; }

bool LoadInto(CPxlSurface& surface, const char* name, bool mask)
{
    char path[128];
    std::snprintf(path, sizeof path, "%s%s", kFolder, name);
    return mask ? LoadMask(surface, path) : LoadPicture(surface, path);
}

// The squad player the "release someone" answer suggests: the one who has
// played least and is weakest, weighed in steps of four.
CPlayer* WeakestUnusedPlayer(const CTeam& team)
{
    CPlayer* chosen = nullptr;
    for (int i = 0; i < team.squad.count; ++i) {
        CPlayer* p = team.squad.items[i];
        if (!p)
            continue;
        if (!chosen) {
            chosen = p;
            continue;
        }
        const uint32_t mine = p->SumFirstFourAttributes() & ~3u;
        const uint32_t theirs = chosen->SumFirstFourAttributes() & ~3u;
        if (p->seasonStats.counters[0] <= chosen->seasonStats.counters[0] && mine < theirs)
            chosen = p;
    }
    return chosen;
}

// A player's line-up slot and the byte that follows it change hands.
void SwapSlots(CPlayer& a, CPlayer& b)
{
    std::swap(a.lineupSlot, b.lineupSlot);
    std::swap(a.secondSlot, b.secondSlot);
}

} // namespace

// ---- CAnswerButton ---------------------------------------------------------------------

void CAnswerButton::PaintWindow(CPxlDrawContext& ctx)
{
    CColor fg = ColorFG();
    if (State(kOver))
        fg = ColorHiTx();
    if (bullet && bulletMask && bulletMask->Created() && bullet->Created())
        ctx.DrawMix(CRectangulo(3, 4, 3 + bulletMask->Width(), 4 + bulletMask->Height()), *bulletMask, CPunto(0, 0),
                    *bullet, CPunto(0, 0));
    ctx.SetColorFG(fg);
    ctx.SetFont(Font());
    ctx.Text(GetText(), CRectangulo(12, 0, Width(), Height()), 256, 0);
}

// ---- CMessagesWindow -------------------------------------------------------------------

CMessagesWindow::~CMessagesWindow()
{
    FreeAnswers();
    delete[] retiredAnswers;
    FreeMessageButtons();
    messages.RemoveAll();
}

bool CMessagesWindow::Create(CPxlWindow* parent, CTeam* owner, uint32_t senderCategory, uint32_t low, uint32_t high)
{
    team = owner;
    category = senderCategory;
    lowestClass = low;
    highestClass = high;
    currentIndex = 0;
    changed = false;
    result = 0;
    if (!CPxlDialog::Create(parent, CRectangulo(0, 240, 557, 575), "", 0x800, 0, kWhite, kNone))
        return true;
    SetFont("helneb10");
    closing = false;
    LoadInto(bullet, "bolita_mensa.bmp", false);
    LoadInto(bulletMask, "bolita_mensa_alpha.bmp", true);
    LoadInto(answerPane, "venta_mensa.bmp", false);
    LoadInto(answerPaneMask, "venta_mensa_alpha.bmp", true);
    LoadInto(closeOff, "bola_cerrar_off.bmp", false);
    LoadInto(closeOn, "bola_cerrar_on.bmp", false);
    LoadInto(closeMask, "bola_cerrar_on_alpha.bmp", true);
    LoadInto(numberOn, "bola_mensa_on.bmp", false);
    LoadInto(numberMask, "bola_mensa_off_alpha.bmp", true);
    LoadInto(numberOff, "bola_mensa_off.bmp", false);
    LoadInto(numberRead, "bola_mensa_leido.bmp", false);
    LoadInto(numberUrgent, "bola_mensa_urgente.bmp", false);

    deleteButton.Create(this, CRectangulo(231, 176, 258, 203), "", 0x800, kDeleteId, kNone, kNone);
    deleteButton.SetImage(closeOff, closeMask, 0, 0, 50, 0);
    deleteButton.SetImage(closeOn, closeMask, 1, 0, 50, 0);
    CreateTextView();

    CollectMessages();
    BuildMessageButtons();
    ShowMessage(0);
    character.Create(this, CPunto(290, 0), category, messages.count > 0);
    Speak();
    return true;
}

void CMessagesWindow::CreateTextView()
{
    textView.Create(this, CRectangulo(298, 213, 549, 320), "", 0x820, 0, kWhite, kNone);
    textView.SetFont("helneb9");
}

void CMessagesWindow::CollectMessages()
{
    messages.RemoveAll();
    CHumanClub* club = ClubOf(team);
    if (club && category < kSenderCategories)
        club->inboxes[category].SelectByAttribute(lowestClass, highestClass, messages);
}

const CManagerMessage* CMessagesWindow::Shown() const
{
    if (currentIndex < 0 || currentIndex >= messages.count)
        return nullptr;
    return messages.items[currentIndex].message;
}

void CMessagesWindow::FreeMessageButtons()
{
    for (int i = 0; i < messageButtons.count; ++i) {
        messageButtons.items[i]->Close();
        delete messageButtons.items[i];
    }
    messageButtons.RemoveAll();
}

void CMessagesWindow::BuildMessageButtons()
{
    FreeMessageButtons();
    const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(messages.count), kNumberButtons);
    for (uint32_t k = 0; k < n; ++k) {
        auto* button = new (std::nothrow) CPxlButtonControl;
        if (!button)
            throw CPxlException("", kPxlErrorOutOfMemory);
        messageButtons.Add(button);
        char number[16];
        std::snprintf(number, sizeof number, "%u", k + 1);
        const long y = 17 * static_cast<long>(k + 1);
        button->Create(this, CRectangulo(267, y, 282, y + 15), number, 0x20800, kFirstNumberId + k, kNone, kNone);
        button->SetMargin(0);
        button->SetFont("helneb10");
        button->SetColorHiTx(kBlack, kNone);
        const CManagerMessage& m = *messages.items[k].message;
        const CMessageTemplate* t = gMessageTemplates.Find(m.id);
        CPxlSurface& still = m.flags[1] ? numberOff : (t && t->attributes[kAttrClass] != 0 ? numberUrgent : numberRead);
        button->SetImage(still, numberMask, 0, 0, 50, 0);
        button->SetImage(numberOn, numberMask, 2, 0, 50, 0);
    }
    if (n > 0)
        messageButtons.items[0]->SetCheck(true);
}

void CMessagesWindow::FreeAnswers()
{
    // An answer's click replaces the answers from inside the clicked button:
    // the array is freed one replacement later.
    delete[] retiredAnswers;
    retiredAnswers = answers;
    if (answers)
        for (uint32_t i = 0; i < answerCount; ++i)
            if (answers[i].Created())
                answers[i].Close();
    answers = nullptr;
    answerCount = 0;
}

CAnswerButton* CMessagesWindow::AddAnswer(uint32_t answerId, const CManagerMessage& answer, long y)
{
    const CMessageTemplate* t = gMessageTemplates.Find(answerId);
    if (!t)
        return nullptr;
    char text[kMessageTextSize];
    t->FormatText(text, sizeof text, answer);
    // An answer without a text has nothing to show.
    if (!text[0])
        return nullptr;
    CAnswerButton& b = answers[answerCount];
    const uint32_t id = ++answerCount;
    b.Create(this, CRectangulo(40, y, 290, y + 25), "", kAnswerStyle, id, kAnswerText, kNone);
    b.SetMargin(0);
    b.SetColorHiTx(kAnswerLit, kNone);
    b.SetFont("helncb12");
    b.SetImage(bullet, bulletMask, 0, 0, 50, 0);
    b.bullet = &bullet;
    b.bulletMask = &bulletMask;
    b.SetValue(answerId);
    b.answerParam = answer.param1;
    SetWrappedText(b, text);
    b.Move(CRectangulo(28, y, 290, y + b.TextHeight(b.GetText()) + 6), false);
    return &b;
}

bool CMessagesWindow::Offered(uint32_t& answerId, CManagerMessage& answer) const
{
    const CManagerMessage* m = Shown();
    CPlayer* player = m && m->param1 ? gPlayerTable.FindById(m->param1) : nullptr;
    const uint32_t own = team ? team->id : 0;
    const uint32_t p2 = m ? m->param2 : 0;
    switch (answerId) {
    case 10024:
        if (player && player->contract.teamId == own)
            answerId = 10008;
        return true;
    case 1049:
    case 1249:
    case 1422:
        return player && !player->IsTransferListed();
    case 1166: {
        const CContractTerms* terms = player ? player->FindClubOffer(p2) : nullptr;
        return terms && (terms->clauseFlags & 2) == 0;
    }
    case 1205:
        return player && player->injury.weeksLeft == 0 && player->contract.teamId == own;
    case 1206:
    case 1207:
    case 1209:
        return player && player->injury.weeksLeft == 0;
    case 1210:
        return team && (team->CountThreads() < 4 || team->CountLoanedInPlayers() < 4);
    case 1217:
    case 1218: {
        const CClubOffer* offer = player ? player->FindPlayerOffer(p2) : nullptr;
        return offer && ((player->contractFlags & 0x20) == 0 || player->contract.clubFee > offer->fee);
    }
    case 1245:
        return player && player->injury.treatment == 0 && team &&
               team->CountTreatedInjuries() < team->GetDoctorEffect();
    case 1246:
    case 1247:
        return !optAssistMarket && team && team->objectiveBonus == 0 && team->winBonus == 0;
    case 1427: {
        if (!team || team->squad.count <= 16)
            return false;
        CPlayer* chosen = WeakestUnusedPlayer(*team);
        if (!chosen)
            return false;
        answer.Set(1427, chosen->id, chosen->teamId);
        return true;
    }
    case 1435: {
        CPlayer* sub = player && team ? team->BestSubstitute(player->currentPosition) : nullptr;
        if (!sub)
            return false;
        answer.Set(1435, sub->id, sub->teamId);
        return true;
    }
    case 1459: {
        const CContractTerms* terms = player ? player->FindClubOffer(p2) : nullptr;
        return terms && terms->years >= 3;
    }
    case 1215:
    case 10010:
        return !optAssistMarket;
    case 10002:
        return !(gCurrentCompetition && gCurrentCompetition->GetId() == 6005);
    default:
        if (const WorksAnswer* works = FindAnswer(kWorksAnswers, answerId)) {
            // A facility work under way stops the facility answers, an extras
            // work the sickroom's.
            const CStadiumWorks* ground = team ? team->stadiumWorks : nullptr;
            return ground && !ground->underWay[works->extras ? kUnderWayExtras : kUnderWayFacilities] &&
                   ground->*works->level + 1 < works->bound;
        }
        return !IsNeverOffered(answerId);
    }
}

void CMessagesWindow::ShowMessage(int32_t k)
{
    if (messages.count == 0) {
        ShowEmptyInbox();
        return;
    }
    currentIndex = k;
    const CManagerMessage* m = Shown();
    if (!m)
        return;
    shownCopy = *m;
    showing = true;
    const CMessageTemplate* t = gMessageTemplates.Find(m->id);
    const uint32_t n = t ? std::min<uint32_t>(static_cast<uint32_t>(t->links.count), kMaxAnswers) : 0;
    FreeAnswers();
    if (n > 0) {
        answers = new (std::nothrow) CAnswerButton[n];
        if (!answers)
            throw CPxlException("", kPxlErrorOutOfMemory);
        long y = kAnswersTop;
        for (uint32_t i = 0; i < n; ++i) {
            CManagerMessage answer(*m);
            uint32_t id = t->links.items[i];
            if (!Offered(id, answer))
                continue;
            if (CAnswerButton* b = AddAnswer(id, answer, y))
                y = b->rect.bottom;
        }
    }
    char text[kMessageTextSize];
    if (!textView.Created())
        CreateTextView();
    textView.SetText("", false);
    if (t)
        SetWrappedText(textView, t->FormatText(text, sizeof text, *m));
    const_cast<CManagerMessage*>(m)->flags[1] = 1;
    if (k < messageButtons.count) {
        CPxlButtonControl* b = messageButtons.items[k];
        b->SetImage(numberOff, numberMask, 0, 0, 50, 0);
        b->Invalidate(false);
    }
    if (character.Created() && character.CurrentState() != 4 && character.CurrentState() != 5) {
        const uint32_t r = RandomBelow(100);
        character.PlayAnimation(r < 33 ? 2 : r < 66 ? 3 : 4);
    }
    Invalidate(false);
}

void CMessagesWindow::ShowEmptyInbox()
{
    showing = false;
    textView.Close();
    FreeAnswers();
    answers = new (std::nothrow) CAnswerButton[2];
    if (!answers)
        throw CPxlException("", kPxlErrorOutOfMemory);
    const CManagerMessage empty;
    long y = kAnswersTop;
    if (category != 0 && category != 3 && category != kAssistantCategory && !optAssistMarket)
        if (CAnswerButton* b = AddAnswer(kDismissStaff, empty, y))
            y = b->rect.bottom;
    if (category < kSenderCategories)
        AddAnswer(kEmptyInboxAnswers[category], empty, y);
    Invalidate(false);
}

void CMessagesWindow::FinishMessage(bool close, uint32_t screenId, const CManagerMessage* followUp)
{
    // The answer's action may have filed messages and moved the inbox: the
    // copy taken when the message was shown is what is retired.
    CHumanClub* club = ClubOf(team);
    if (showing && club) {
        club->inboxes[category].Remove(shownCopy);
        club->inboxes[kAssistantCategory].Remove(shownCopy);
    }
    showing = false;
    messages.RemoveAll();
    if (!close) {
        if (followUp && team)
            team->PostMessage(*followUp);
        CollectMessages();
        if (messages.count == 0) {
            close = true;
            screenId = 0;
        } else {
            if (followUp)
                for (int i = 0; i < messages.count; ++i)
                    if (messages.items[i].message->id == followUp->id)
                        currentIndex = i;
            BuildMessageButtons();
            ShowMessage(std::min<int32_t>(currentIndex, messages.count - 1));
        }
    }
    changed = true;
    if (close)
        CloseLater(screenId);
}

void CMessagesWindow::CloseLater(uint32_t screenId)
{
    closing = true;
    result = screenId;
    if (CPxlWindow* p = Parent())
        p->SetTimer(kCloseTimer, kClosePeriod);
}

void CMessagesWindow::Speak()
{
    const CManagerMessage* m = Shown();
    if (!optStaffSpeech || !m)
        return;
    if (CMenuSoundDirector* director = MainSoundDirector())
        director->PlayEffect(kSpeechEvent, static_cast<int32_t>(category), static_cast<int32_t>(m->id),
                             static_cast<int32_t>(m->variant));
}

void CMessagesWindow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlDialog::PaintWindow(ctx);
    if (answers && answerPaneMask.Created() && answerPane.Created())
        ctx.DrawMix(CRectangulo(25, 208, 25 + answerPaneMask.Width(), 208 + answerPaneMask.Height()), answerPaneMask,
                    CPunto(0, 0), answerPane, CPunto(0, 0));
}

// ---- handlers ---------------------------------------------------------------------------

int CMessagesWindow::OnCharacterClick(CPxlWindow&)
{
    if (!closing)
        CloseLater(0);
    return 1;
}

int CMessagesWindow::OnMessageButton(CPxlWindow& control)
{
    if (closing)
        return 1;
    ShowMessage(static_cast<int32_t>(control.CtlId() - kFirstNumberId));
    Speak();
    return 1;
}

int CMessagesWindow::OnDeleteMessage(CPxlWindow&)
{
    if (!closing)
        FinishMessage(false, 0, nullptr);
    return 1;
}

int CMessagesWindow::OnAnswer(CPxlWindow& control)
{
    if (closing)
        return 1;
    auto& button = static_cast<CAnswerButton&>(control);
    Answer(static_cast<uint32_t>(button.Value()), button.answerParam);
    return 1;
}

void CMessagesWindow::Answer(uint32_t answerId, uint32_t answerParam)
{
    const CManagerMessage m = showing ? shownCopy : CManagerMessage();
    CPlayer* player = m.param1 ? gPlayerTable.FindById(m.param1) : nullptr;
    const uint32_t p1 = m.param1, p2 = m.param2;
    const uint32_t own = team ? team->id : 0;
    CHumanClub* club = ClubOf(team);
    CManagerMessage follow;
    auto animate = [&](int s) { character.PlayAnimation(s); };
    auto proceed = [&](uint32_t followId) {
        if (followId) {
            if (!follow.id)
                follow.Set(followId, p1, p2);
            FinishMessage(false, 0, &follow);
        } else {
            FinishMessage(false, 0, nullptr);
        }
    };
    auto close = [&](uint32_t screen) { FinishMessage(true, screen, nullptr); };
    auto offerTerms = [&](CContractTerms& terms) {
        team->MakeOffer(*player, &terms, nullptr, 1);
        follow.Set(1128, player->id, 0, 0, terms.Describe()(), nullptr);
        proceed(1128);
    };

    if (const Navigation* nav = FindAnswer(kNavigation, answerId)) {
        close(nav->screen);
        return;
    }
    if (const CardAnswer* card = FindAnswer(kCardAnswers, answerId)) {
        gPlayerInfoHandOver.player = player;
        gPlayerInfoHandOver.page = card->page;
        gPlayerInfoHandOver.flags[0] = 1;
        gPlayerInfoHandOver.flags[1] = 1;
        gPlayerInfoHandOver.flags[2] = 0;
        close(955);
        return;
    }
    if (const WorksAnswer* works = FindAnswer(kWorksAnswers, answerId)) {
        if (CStadiumWorks* ground = team ? team->stadiumWorks : nullptr) {
            ++(ground->*works->level);
            proceed(works->followUp);
        } else {
            proceed(0);
        }
        return;
    }
    if (const BonusAnswer* bonus = FindAnswer(kBonusAnswers, answerId)) {
        if (team)
            team->winBonus = bonus->amount;
        proceed(team ? kBonusFollowUp : 0);
        return;
    }
    if (const PriceAnswer* price = FindAnswer(kPriceAnswers, answerId)) {
        if (club && m.param3 < kMerchandiseProducts) {
            club->merchandise.lines[m.param3].price = price->price;
            CStr<32> number;
            number.FormatNumber(static_cast<int32_t>(price->price));
            const CStr<256> product = CStr<256>(MerchandiseProductName(m.param3)).Lower();
            follow.Set(1501, 0, number(), product());
        }
        animate(4);
        proceed(club && m.param3 < kMerchandiseProducts ? 1501 : 0);
        return;
    }
    if (const HireAnswer* hire = FindAnswer(kHireAnswers, answerId)) {
        if (club) {
            const uint32_t level = team->clubLevel >= 9 ? 2 : 10 - team->clubLevel;
            char name[256] = "";
            if (CNameSet* names = gCountryTable.RandomName(team->country))
                names->RandomShortNameNewSurname(name, sizeof name);
            auto* e = new (std::nothrow) CEmployee;
            if (!e)
                throw CPxlException("", kPxlErrorOutOfMemory);
            e->kind = static_cast<uint8_t>(hire->job);
            e->Init(name, level);
            club->SetEmployee(hire->job, e);
        }
        proceed(hire->followUp);
        return;
    }
    if (In(kContractAnswers, answerId) || answerId == 1046) {
        if (!player || !team) {
            proceed(0);
            return;
        }
        CContractTerms* offered = player->FindClubOffer(own);
        CContractTerms terms;
        if (offered) {
            terms = *offered;
        } else if (answerId == 1046 || answerId == 1255 || answerId == 1420) {
            terms = CContractTerms(player->contract);
            terms.teamId = static_cast<uint16_t>(own);
            if (answerId != 1046) {
                terms.years = static_cast<uint8_t>(terms.years + 2);
                terms.yearlyWage *= 1.15f;
                if (terms.years > 1)
                    terms.matchesToRenewal = 0;
                offerTerms(terms);
                return;
            }
        } else {
            proceed(0);
            return;
        }
        const uint8_t years = terms.years;
        switch (answerId) {
        case 1046:
        case 1051: terms.yearlyWage *= 1.1f; break;
        case 1166:
            terms.yearlyWage *= 1.2f;
            terms.clauseFlags |= 2;
            break;
        case 1174:
        case 1420: terms.yearlyWage *= 1.15f; break;
        case 1455: terms.years = static_cast<uint8_t>(terms.years + 1); break;
        case 1255:
        case 1456: terms.years = static_cast<uint8_t>(terms.years + 2); break;
        case 1458: terms.years = static_cast<uint8_t>(terms.years - 1); break;
        case 1459: terms.years = static_cast<uint8_t>(terms.years - 2); break;
        case 1366: {
            const float amount = static_cast<float>(m.param3) * 1000000.0f;
            if (m.id == 1451 || m.id == 1464)
                terms.clubFee = amount;
            else if (m.id == 1460 || m.id == 1469)
                terms.clauseFlags |= 1;
            else if (m.id == 1462 || m.id == 1470)
                terms.matchesToRenewal = 20;
            else
                terms.yearlyWage = amount;
            break;
        }
        default: break;
        }
        if (terms.years != years && terms.years > 1)
            terms.matchesToRenewal = 0;
        offerTerms(terms);
        return;
    }
    if (answerId == 1251 || answerId == 1252) {
        CContractTerms* offered = player && team ? player->FindClubOffer(own) : nullptr;
        if (!offered) {
            proceed(0);
            return;
        }
        CContractTerms terms = *offered;
        terms.clubFee *= answerId == 1251 ? 0.85f : 0.75f;
        offerTerms(terms);
        return;
    }
    if (In(kFeeAnswers, answerId)) {
        CClubOffer* offer = player && team ? player->FindPlayerOffer(own) : nullptr;
        CCorrespondence* thread = offer ? team->FindThread(player->id) : nullptr;
        if (!offer || !thread) {
            close(0);
            return;
        }
        CClubOffer raised = *offer;
        const float factor = answerId == 1175 ? 1.1f : answerId == 1176 ? 1.2f : answerId == 1225 ? 1.25f : 1.5f;
        raised.fee *= factor;
        team->MakeOffer(*player, nullptr, &raised, 1);
        thread = team->FindThread(player->id);
        animate(4);
        if (const CDatedMessage* last = thread ? thread->messages.Last() : nullptr) {
            follow = *last;
            FinishMessage(false, 0, &follow);
        } else {
            proceed(0);
        }
        return;
    }
    if (In(kWithdrawAnswers, answerId) || answerId == 1253) {
        if (player && team)
            team->WithdrawOffers(*player, true);
        if (answerId == 1253)
            animate(5);
        close(0);
        return;
    }
    if (In(kListAnswers, answerId)) {
        if (player) {
            player->SetTransferListed(true);
            animate(4);
            proceed(6012);
        } else {
            proceed(0);
        }
        return;
    }
    switch (answerId) {
    case 1045:
        if (team)
            team->PromoteYouthPlayer(p1);
        animate(4);
        proceed(1213);
        return;
    case 1184: {
        CClubOffer* offer = player && team ? player->FindPlayerOffer(own) : nullptr;
        if (offer) {
            CClubOffer matched = *offer;
            matched.fee = player->contract.clubFee;
            team->MakeOffer(*player, nullptr, &matched, 1);
        }
        close(0);
        return;
    }
    case 1206:
    case 1207:
    case 1209:
        animate(4);
        if (!player) {
            proceed(0);
            return;
        }
        player->SetInsuranceGroup(static_cast<uint8_t>(answerId == 1206 ? 1 : answerId == 1207 ? 2 : 3));
        proceed(1233);
        return;
    case 1210:
        if (player && team) {
            team->WithdrawOffers(*player, true);
            if (const uint32_t weeks = RunLoanDialog(this))
                player->RegisterApproach(own, static_cast<uint8_t>(weeks), false);
        }
        close(0);
        return;
    case 1245:
        if (team)
            team->ApplyDoctorToInjury(p1);
        animate(4);
        proceed(1354);
        return;
    case 1439:
        StartScoutSearch(player, m.param3);
        close(0);
        return;
    case 1217:
    case 1218: {
        CClubOffer* offer = player ? player->FindPlayerOffer(p2) : nullptr;
        if (offer)
            offer->status = answerId == 1217 ? static_cast<uint8_t>(offer->status | 2 | 4)
                                             : static_cast<uint8_t>((offer->status & ~4) | 2);
        close(0);
        return;
    }
    case 1224: {
        CTeam* other = p2 ? gTeamTable.FindById(p2) : nullptr;
        CClubOffer* offer = player ? player->FindPlayerOffer(own) : nullptr;
        bool accepted = false;
        if (m.id == 1120 && other && offer) {
            const bool enough = 0.9f * other->ValuePlayer(*player) <= offer->ValueExchangePlayers(*other, *player);
            if (enough && RandomBelow(100) < 50) {
                offer->status |= 4;
                accepted = true;
            }
        }
        animate(accepted ? 4 : 5);
        proceed(accepted ? 1399 : 1398);
        return;
    }
    case kDismissStaff:
        if (club)
            club->SetEmployee(MessageCategoryToJob(category), nullptr);
        changed = true;
        close(0);
        return;
    case 1248:
        if (team)
            team->ReleasePlayer(p1);
        animate(5);
        proceed(1441);
        return;
    case 1427:
        if (team)
            team->ReleasePlayer(answerParam);
        follow.Set(1441, answerParam, p2);
        proceed(1441);
        return;
    case 1435: {
        CPlayer* other = team ? team->FindPlayerById(answerParam) : nullptr;
        if (player && other) {
            SwapSlots(*player, *other);
            follow.Set(1449, player->id, 0, 0, other->firstName, nullptr);
            proceed(1449);
        } else {
            proceed(0);
        }
        return;
    }
    case 1425: {
        // Every starter who cannot play, and every empty place, gets the best
        // fit substitute.
        bool missing = false;
        for (uint8_t slot = 1; team && slot <= 11; ++slot) {
            CPlayer* starter = team->FindPlayerBySlot(slot);
            if (starter && starter->GetStatus() == 0)
                continue;
            const uint32_t position =
                starter ? starter->currentPosition : static_cast<uint32_t>(team->lineupOrder[slot - 1]) - 1;
            CPlayer* sub = team->BestSubstitute(position);
            if (!sub)
                missing = true;
            else if (starter)
                SwapSlots(*starter, *sub);
            else
                sub->lineupSlot = slot;
        }
        proceed(missing ? 1498 : 1497);
        return;
    }
    case 1436:
        if (team)
            team->SelectMostDefensiveTactic();
        proceed(1473);
        return;
    case 1437:
        if (team)
            team->SelectMostAttackingTactic();
        proceed(1474);
        return;
    case 1492:
        if (player)
            player->status |= 2 | 0x10;
        close(0);
        return;
    case 1493:
        if (player)
            player->status = static_cast<uint8_t>((player->status & ~0x10) | 2);
        close(0);
        return;
    case 1429:
        close(kSaveGame);
        return;
    case 1198:
        proceed(0);
        return;
    default:
        close(0);
        return;
    }
}

void CMessagesWindow::StartScoutSearch(const CPlayer* player, uint32_t position)
{
    CHumanClub* club = ClubOf(team);
    const CEmployee* scout = club ? club->staff[kJobScout] : nullptr;
    if (!scout || !player)
        return;
    auto* search = NewOrThrow<CScoutSearch>();
    search->teamId = static_cast<uint16_t>(team->id);
    search->SetQualityBand(player->SumFirstFourAttributes() / 4 + 4);
    // A better scout looks for the position itself, a lesser one for the
    // player's part of the team.
    if (scout->level >= 5)
        search->position = static_cast<uint8_t>(position);
    else if (scout->level >= 3)
        search->positionGroup = player->positionGroup;
    search->SetMark(team->leagueId, 1);
    search->weeksLeft = static_cast<uint8_t>(RandomBelow(3) + 2);
    club->SetScoutSearch(search);
}
