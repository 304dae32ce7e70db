/*
 * Holds the messages sent to a manager, the templates that give them their wording, and the
 * inboxes that keep them. CMessageTemplateTable::Load reads a binary file into the shared
 * gMessageTemplates, sorted by id. A message carries just a template id, a variant and parameters;
 * CInbox::Add draws the variant from the table, and FormatMessage later finds the template and
 * fills in its tags. The table therefore has to be loaded before messages are added, selected or
 * formatted. The writer at the end produces version 3 of the format that Read accepts.
 */
#include "manager/club/ManagerMessage.h"
#include "manager/club/TemplateWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "manager/club/ListInsert.h"
#include "manager/database/Format.h"
#include "manager/database/IdSearch.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/RecordReader.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/Str.h"

CMessageTemplateTable gMessageTemplates;

namespace {

// The copy comes from malloc, so its owner must release it with std::free, as Clear and
// CMessageTemplate::Free do. Throws rather than returning null when memory runs out.
char* CopyText(const char* text, size_t length)
{
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy)
        throw CPxlException("", kPxlErrorOutOfMemory);
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

char* CopyText(const char* text) { return text ? CopyText(text, std::strlen(text)) : nullptr; }

// Two nulls are equal, but null and an empty text are not.
bool SameText(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

// Indexed by sender category, so the order must match the category numbers in the templates.
constexpr const char* kSenderNames[kSenderCategories] = {
    "TRAINERS", "CLUB DOCTOR", "PSYCHOLOGIST", "BOARD", "SCOUT", "YOUTH TEAM MANAGER",
    "YOUTH TEAM SCOUT", "GROUNDSMAN", "ASSISTANT",
};

} // namespace

const char* MessageSenderName(uint32_t category)
{
    return category < kSenderCategories ? kSenderNames[category] : nullptr;
}

// ---- message ----

CManagerMessage& CManagerMessage::operator=(const CManagerMessage& other)
{
    if (this == &other)
        return *this;
    // Both texts are copied before anything is cleared. If the second copy throws, the first is
    // freed and this message keeps its old contents.
    char* first = CopyText(other.text1);
    char* second = nullptr;
    try {
        second = CopyText(other.text2);
    } catch (...) {
        std::free(first);
        throw;
    }
    Clear();
    id = other.id;
    variant = other.variant;
    param1 = other.param1;
    param2 = other.param2;
    param3 = other.param3;
    text1 = first;
    text2 = second;
    flags[0] = other.flags[0];
    flags[1] = other.flags[1];
    return *this;
}

void CManagerMessage::Swap(CManagerMessage& other) noexcept
{
    std::swap(id, other.id);
    std::swap(variant, other.variant);
    std::swap(param1, other.param1);
    std::swap(param2, other.param2);
    std::swap(param3, other.param3);
    std::swap(text1, other.text1);
    std::swap(text2, other.text2);
    std::swap(flags, other.flags);
}

void CManagerMessage::Set(uint32_t templateId) { Set(templateId, 0, 0, 0, nullptr, nullptr); }

void CManagerMessage::Set(uint32_t templateId, uint32_t player, uint32_t team)
{
    Set(templateId, player, team, 0, nullptr, nullptr);
}

// The second argument here is the number, not a player as in the three-argument form; player and
// team become 0.
void CManagerMessage::Set(uint32_t templateId, uint32_t number, const char* first, const char* second)
{
    Set(templateId, 0, 0, number, first, second);
}

void CManagerMessage::Set(uint32_t templateId, uint32_t player, uint32_t team, uint32_t number, const char* first,
                          const char* second)
{
    // Built aside and moved in last, so a failed copy leaves this message unchanged, and the texts
    // passed in may even be its own.
    CManagerMessage made;
    made.text1 = CopyText(first);
    made.text2 = CopyText(second);
    made.id = templateId;
    made.param1 = player;
    made.param2 = team;
    made.param3 = number;
    *this = std::move(made);
}

void CManagerMessage::Clear()
{
    std::free(text1);
    std::free(text2);
    text1 = text2 = nullptr;
    id = variant = param1 = param2 = param3 = 0;
    flags[0] = flags[1] = 0;
}

// Variant and flags are left out: the same news in another wording counts as the same message,
// which is what lets CInbox::Add turn away repeats.
bool CManagerMessage::operator==(const CManagerMessage& other) const
{
    return id == other.id && param1 == other.param1 && param2 == other.param2 && param3 == other.param3 &&
           SameText(text1, other.text1) && SameText(text2, other.text2);
}

// ---- template ----

void CMessageTemplate::Swap(CMessageTemplate& other) noexcept
{
    std::swap(id, other.id);
    std::swap(attributes, other.attributes);
    std::swap(texts.items, other.texts.items);
    std::swap(texts.count, other.texts.count);
    std::swap(links.items, other.links.items);
    std::swap(links.count, other.links.count);
}

// The list holds bare pointers, so each text has to be freed before the list is emptied. The id
// and attributes stay as they were.
void CMessageTemplate::Free()
{
    for (int i = 0; i < texts.count; ++i)
        std::free(texts.items[i]);
    texts.RemoveAll();
    links.RemoveAll();
}

void CMessageTemplate::AddText(const char* text, uint32_t length)
{
    char* copy = CopyText(text, length);
    // Until the list has taken the pointer nobody else owns the copy, so a failed Add must free it
    // here.
    try {
        texts.Add(copy);
    } catch (...) {
        std::free(copy);
        throw;
    }
}

namespace {

// Appends to the caller's buffer, never past its size.
struct CTextOut {
    char* buffer;
    size_t size;
    size_t used = 0;

    void Put(char c)
    {
        // One byte is kept back for the terminator: a buffer of 4 takes 3 characters and drops the
        // rest. FormatText can therefore write the final zero at the used position without a
        // check.
        if (used + 1 < size)
            buffer[used++] = c;
    }
    void Put(const char* text)
    {
        if (text)
            while (*text)
                Put(*text++);
    }
};

} // namespace

char* CMessageTemplate::FormatText(char* buffer, size_t size, const CManagerMessage& message) const
{
    if (!buffer || size == 0)
        return buffer;
    buffer[0] = 0;
    if (texts.count == 0)
        return buffer;
    // Variants count from 1. With two texts, variant 2 takes the second, while variant 3 falls
    // back to the first.
    const uint32_t index = message.variant - 1; // variant 0 wraps past the end: the first text
    const char* text = texts.items[index < static_cast<uint32_t>(texts.count) ? index : 0];
    if (!text)
        return buffer;

    // Parameter 0 means no player or no team. The tags that need one then vanish from the output
    // instead of stopping the formatting.
    const CPlayer* player = message.param1 ? gPlayerTable.FindById(message.param1) : nullptr;
    const CTeam* team = message.param2 ? gTeamTable.FindById(message.param2) : nullptr;
    const char* teamName = team ? team->name : nullptr;

    CTextOut out{buffer, size};
    for (const char* p = text; *p;) {
        // A tag is exactly four characters, a brace pair around two letters. The length test comes
        // first so that p[3] is not read past the end of a text that stops soon after a brace.
        if (*p != '{' || std::strlen(p) < 4 || p[3] != '}') {
            out.Put(*p++);
            continue;
        }
        const char a = p[1];
        const char b = p[2];
        bool known = true;
        if (a == 'N' && b == 'J') {
            if (player)
                out.Put(player->firstName);
        } else if ((a == 'N' && b == 'E') || (a == 'L' && b == 'E')) {
            out.Put(teamName);
        } else if (a == 'D' && b == 'E') {
            if (teamName) {
                // Capitalised only when the tag opens the text. Without a team the preposition is
                // dropped along with the name.
                out.Put(p == text ? "Of " : "of ");
                out.Put(teamName);
            }
        } else if (a == 'D' && b == '1') {
            char number[16];
            std::snprintf(number, sizeof number, "%u", message.param3);
            out.Put(number);
        } else if (a == 'F' && b == '1') {
            // Unlike D1, which prints the plain unsigned digits, this takes the same parameter as
            // signed and passes it through FormatNumber.
            CStr<32> number;
            number.FormatNumber(static_cast<int32_t>(message.param3));
            out.Put(number());
        } else if (a == 'S' && b == '2') {
            out.Put(message.text1);
        } else if (a == 'S' && b == '3') {
            out.Put(message.text2);
        } else {
            known = false;
        }
        // For an unknown tag only the opening brace is copied and the scan moves on by one, so the
        // whole tag shows up literally in the output.
        if (known)
            p += 4;
        else
            out.Put(*p++);
    }
    buffer[out.used] = 0;
    return buffer;
}

// ---- table ----

const CMessageTemplate* CMessageTemplateTable::Find(uint32_t id) const
{
    return IdSearchFind(templates.items, templates.count, id, [](const CMessageTemplate& t) { return t.id; });
}

// Returns 0 for an unknown id or an index out of range, which a caller cannot tell from a stored
// 0.
uint32_t CMessageTemplateTable::Attribute(uint32_t id, uint32_t index) const
{
    const CMessageTemplate* t = Find(id);
    return t && index < kTemplateAttributes ? t->attributes[index] : 0;
}

uint32_t CMessageTemplateTable::GetVariantCount(uint32_t id) const
{
    const CMessageTemplate* t = Find(id);
    return t ? static_cast<uint32_t>(t->texts.count) : 0;
}

char* CMessageTemplateTable::FormatMessage(char* buffer, size_t size, const CManagerMessage& message) const
{
    // Emptied before the lookup, so an unknown id leaves an empty string and not whatever the
    // buffer held before.
    if (buffer && size)
        buffer[0] = 0;
    if (const CMessageTemplate* t = Find(message.id))
        t->FormatText(buffer, size, message);
    return buffer;
}

void CMessageTemplateTable::SortById()
{
    // Stable, so templates that share an id keep their order from the file.
    std::stable_sort(templates.items, templates.items + templates.count,
                     [](const CMessageTemplate& a, const CMessageTemplate& b) { return a.id < b.id; });
}

CLoadResult CMessageTemplateTable::Load()
{
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, kTemplateFileFormat, kTemplateFileSet, kTemplateFileSet);
    CMvReadBinaryFile file;
    if (!file.OpenEx(fileName, kMvDefaultRead)) {
        // A file that cannot be opened empties the table too, as a failed Read does; templates
        // from an earlier load do not survive.
        Free();
        return CLoadResult::Failed(fileName, WhyNotOpened(fileName));
    }
    const char* problem = nullptr;
    if (!Read(file, &problem))
        return CLoadResult::Failed(fileName, problem);
    return CLoadResult();
}

namespace {

// Smallest record of each version, to bound the record count by the bytes left.
constexpr uint32_t kMinRecordSize[4] = {1, 4 + 1 + 5 + 8 + 2, 4 + 5 + 8 + 1, 4 + 5 + 1 + 1};

bool ReadText(CRecordReader& in, CMvReadBinaryFile& file, CMessageTemplate& t)
{
    const uint32_t length = in.U16();
    // The length comes from the file, so it is checked against the bytes left before the cursor is
    // read from.
    if (!in.Need(length))
        return false;
    // The stored text has no terminator, hence the explicit length. XOR with the same key undoes
    // what the writer did to each byte.
    std::string plain(reinterpret_cast<const char*>(file.cursor), length);
    for (char& c : plain)
        c = static_cast<char>(c ^ kTemplateTextKey);
    in.Skip(length);
    t.AddText(plain.data(), length);
    return true;
}

void ReadAttributes(CRecordReader& in, CMessageTemplate& t)
{
    // Each attribute takes one byte in the file and is widened here.
    for (uint32_t& a : t.attributes)
        a = in.U8();
}

void ReadLink(CRecordReader& in, CMessageTemplate& t)
{
    const uint32_t link = in.U32();
    // A zero marks an unused link place: its four bytes are consumed but nothing is added.
    if (link)
        t.links.Add(link);
}

} // namespace

bool CMessageTemplateTable::Read(CMvReadBinaryFile& file, const char** problem)
{
    // Every failure leaves the table empty, never half filled. The reason is handed back only if
    // the caller asked for one.
    const auto fail = [&](const char* why) {
        Free();
        if (problem)
            *problem = why;
        return false;
    };
    Free();
    CRecordReader in(file);
    const uint32_t version = in.U32();
    const uint32_t count = in.U32();
    if (!in.Good())
        return fail("the file is too short for its header");
    // A version the reader does not know would give templates without texts.
    if (version < 1 || version > 3)
        return fail("the format version is not 1, 2 or 3");
    // Bounds the count before memory is reserved for it. A version 3 record needs at least 4 + 5 +
    // 1 + 1 = 11 bytes, so 22 bytes left allow at most 2 records. Dividing avoids the overflow
    // that multiplying a huge count could cause.
    const uint32_t left = file.size - file.Tell();
    if (count > left / kMinRecordSize[version])
        return fail("the header counts more records than the file holds");
    // Sized once for the largest possible result. Each record makes at most one template, so made
    // cannot pass count.
    templates.SetSize(static_cast<int>(count));

    int made = 0;
    for (uint32_t r = 0; r < count && in.Good(); ++r) {
        const uint32_t id = in.U32();
        if (version == 1) {
            in.U8();
            // Version 1 holds one text per record, and neighbouring records with the same id
            // become variants of one template. Ids 5, 5, 9 give two templates, the first with two
            // texts. Equal ids that are not neighbours stay separate.
            CMessageTemplate* t = made > 0 && templates.items[made - 1].id == id ? &templates.items[made - 1]
                                                                                 : &templates.items[made++];
            t->id = id;
            ReadAttributes(in, *t);
            // A further record for the same template repeats the links, so the old ones go first
            // or they would pile up. The last record's links and attributes win.
            t->links.RemoveAll();
            ReadLink(in, *t);
            ReadLink(in, *t);
            if (!ReadText(in, file, *t))
                break;
            continue;
        }
        CMessageTemplate& t = templates.items[made++];
        t.id = id;
        ReadAttributes(in, t);
        // Version 2 has two fixed link places ahead of the texts; version 3 has a counted list
        // after them. Reading them in the wrong place would shift everything that follows.
        if (version == 2) {
            ReadLink(in, t);
            ReadLink(in, t);
        }
        const uint32_t textCount = in.U8();
        for (uint32_t i = 0; i < textCount && in.Good(); ++i)
            if (!ReadText(in, file, t))
                break;
        if (version == 3) {
            const uint32_t linkCount = in.U8();
            for (uint32_t i = 0; i < linkCount && in.Good(); ++i)
                ReadLink(in, t);
        }
    }
    if (!in.Good())
        return fail("a record runs past the end of the file");
    // Cuts off the entries left over when version 1 records were merged.
    templates.SetSize(made);
    SortById();
    return true;
}

// ---- inboxes ----

template <class Pred>
void CInbox::RemoveIf(Pred pred)
{
    // The kept messages close up in their old order, so the inbox stays sorted by id as Add
    // expects.
    CManagerMessage* end = std::remove_if(messages.items, messages.items + messages.count, pred);
    messages.SetSize(static_cast<int>(end - messages.items));
}

void CInbox::Add(const CManagerMessage& message)
{
    // Finds the place after the last message with the same or a lower id: adding a 7 to 5, 7, 7, 9
    // gives index 3. An equal message can only lie before that point, so the walk finds repeats as
    // well.
    int at = 0;
    while (at < messages.count && messages.items[at].id <= message.id) {
        if (messages.items[at] == message)
            return;
        ++at;
    }
    CManagerMessage copy(message);
    // Variant 0 means not chosen yet. Drawing it once here and storing it keeps the wording the
    // same each time the message is shown; a variant set by the caller is kept.
    if (copy.variant == 0)
        copy.variant = RandomBelow(gMessageTemplates.GetVariantCount(copy.id)) + 1;
    InsertAt(messages, at, std::move(copy));
}

void CInbox::Remove(const CManagerMessage& message)
{
    RemoveIf([&](const CManagerMessage& m) { return m == message; });
}

void CInbox::RemoveKind(uint32_t id)
{
    scratch.Set(id);
    RemoveIf([&](const CManagerMessage& m) { return m.id == scratch.id; });
}

void CInbox::RemoveByIdAndParam(uint32_t id, uint32_t player)
{
    RemoveIf([&](const CManagerMessage& m) { return m.id == id && m.param1 == player; });
}

void CInbox::RemoveByParam(uint32_t player)
{
    RemoveIf([&](const CManagerMessage& m) { return m.param1 == player; });
}

void CInbox::RemoveByParams(uint32_t player, uint32_t team)
{
    RemoveIf([&](const CManagerMessage& m) { return m.param1 == player && m.param2 == team; });
}

uint32_t CInbox::CountByAttribute(uint32_t low, uint32_t high) const
{
    uint32_t n = 0;
    for (int i = 0; i < messages.count; ++i) {
        const CMessageTemplate* t = gMessageTemplates.Find(messages.items[i].id);
        // Both bounds are inclusive, and a message whose template is not in the table is not
        // counted.
        if (t && t->attributes[kAttrClass] >= low && t->attributes[kAttrClass] <= high)
            ++n;
    }
    return n;
}

void CInbox::SelectByAttribute(uint32_t low, uint32_t high, CLista<CMessageRef>& out) const
{
    out.RemoveAll();
    for (int i = 0; i < messages.count; ++i) {
        const CMessageTemplate* t = gMessageTemplates.Find(messages.items[i].id);
        // The results point into this inbox, so they hold only until its messages are next
        // changed.
        if (t && t->attributes[kAttrClass] >= low && t->attributes[kAttrClass] <= high)
            out.Add({t->attributes[kAttrOrder], &messages.items[i]});
    }
    // Highest order first; messages of equal order stay in inbox order, which is by id.
    std::stable_sort(out.items, out.items + out.count,
                     [](const CMessageRef& a, const CMessageRef& b) { return a.order > b.order; });
}

uint32_t TemplateInbox(uint32_t id)
{
    const uint32_t category = gMessageTemplates.GetSender(id);
    // A category outside the known senders falls to the assistant, so the result is always a valid
    // inbox index.
    return category < kSenderCategories ? category : kAssistantCategory;
}

void CInboxSet::Remove(const CManagerMessage& message)
{
    const uint32_t category = TemplateInbox(message.id);
    // The message is looked for in its sender's inbox and in the assistant's. The test avoids
    // going through the assistant's twice when he is the sender.
    if (category != kAssistantCategory)
        inboxes[category].Remove(message);
    inboxes[kAssistantCategory].Remove(message);
}

void CInboxSet::RemoveKind(uint32_t id)
{
    const uint32_t category = TemplateInbox(id);
    if (category != kAssistantCategory)
        inboxes[category].RemoveKind(id);
    inboxes[kAssistantCategory].RemoveKind(id);
}

void CInboxSet::RemoveByIdAndParam(uint32_t id, uint32_t player)
{
    // Goes through every inbox, so it needs no template lookup to learn the sender.
    for (CInbox& box : inboxes)
        box.RemoveByIdAndParam(id, player);
}

void CInboxSet::RemoveByParam(uint32_t player)
{
    for (CInbox& box : inboxes)
        box.RemoveByParam(player);
}

void CInboxSet::RemoveByParams(uint32_t player, uint32_t team)
{
    for (CInbox& box : inboxes)
        box.RemoveByParams(player, team);
}

void CInboxSet::Clear()
{
    for (CInbox& box : inboxes)
        box.Clear();
}

uint32_t CInboxSet::Count() const
{
    // Sums the inbox sizes, so a message held in two inboxes counts twice.
    uint32_t n = 0;
    for (const CInbox& box : inboxes)
        n += static_cast<uint32_t>(box.messages.count);
    return n;
}

// ---- writer ----

bool WriteTemplateFileWithLinks(CMvWriteBinaryFile& file, const CTemplateSource* sources,
                                const CTemplateLinkSource* links, uint32_t count)
{
    // Once a write comes up short, ok stops the loops. A false result can leave a partly written
    // file behind.
    bool ok = file.WriteDWORD(3) == 4 && file.WriteDWORD(count) == 4;
    for (uint32_t i = 0; ok && i < count; ++i) {
        const CTemplateSource& s = sources[i];
        ok = file.WriteDWORD(s.id) == 4 && file.Write(s.attributes, kTemplateAttributes) == kTemplateAttributes &&
             file.WriteByte(s.textCount) == 1;
        for (uint32_t k = 0; ok && k < s.textCount; ++k) {
            const size_t length = std::strlen(s.texts[k]);
            // The length is stored in 16 bits, so a text above 65535 bytes cannot be written.
            if (length > 0xFFFF)
                return false;
            ok = file.WriteWORD(static_cast<uint16_t>(length)) == 2;
            for (size_t c = 0; ok && c < length; ++c)
                ok = file.WriteByte(static_cast<uint8_t>(s.texts[k][c]) ^ kTemplateTextKey) == 1;
        }
        // Without links a count byte of 0 is still written, because the version 3 reader expects
        // one after the texts of each record.
        const CTemplateLinkSource none{nullptr, 0};
        const CTemplateLinkSource& l = links ? links[i] : none;
        ok = ok && file.WriteByte(l.count) == 1;
        for (uint32_t k = 0; ok && k < l.count; ++k)
            ok = file.WriteDWORD(l.links[k]) == 4;
    }
    return ok;
}

bool WriteTemplateFile(CMvWriteBinaryFile& file, const CTemplateSource* sources, uint32_t count)
{
    return WriteTemplateFileWithLinks(file, sources, nullptr, count);
}
