#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/database/GameDate.h"
#include "manager/database/LoadResult.h"
#include "pxlkit/core/Lista.h"

class CMvReadBinaryFile;

// What the simulation tells a human manager: a template id, the text variant
// (1-based, 0 = not chosen yet) and the parameters its placeholders read.
class CManagerMessage {
public:
    uint32_t id = 0;
    uint32_t variant = 0;
    uint32_t param1 = 0; // a player id
    uint32_t param2 = 0; // a team id
    uint32_t param3 = 0; // a number
    char* text1 = nullptr;
    char* text2 = nullptr;
    uint8_t flags[2] = {}; // the message screens' marks

    CManagerMessage() = default;
    explicit CManagerMessage(uint32_t templateId) { Set(templateId); }
    CManagerMessage(const CManagerMessage& other) { *this = other; }
    CManagerMessage(CManagerMessage&& other) noexcept { Swap(other); }
    CManagerMessage& operator=(const CManagerMessage& other);
    CManagerMessage& operator=(CManagerMessage&& other) noexcept
    {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }
    ~CManagerMessage() { Clear(); }

    void Set(uint32_t templateId);
    void Set(uint32_t templateId, uint32_t player, uint32_t team);
    void Set(uint32_t templateId, uint32_t number, const char* first, const char* second);
    void Set(uint32_t templateId, uint32_t player, uint32_t team, uint32_t number, const char* first,
             const char* second);
    void Clear();

    // Same id, parameters and texts; the variant and the flags do not count.
    bool operator==(const CManagerMessage& other) const;

private:
    void Swap(CManagerMessage& other) noexcept;
};

// A message with the day it was filed (correspondence threads keep these).
class CDatedMessage : public CManagerMessage {
public:
    CGameDate date;

    CDatedMessage() = default;
    explicit CDatedMessage(const CManagerMessage& message) : CManagerMessage(message), date(gCurrentDate) {}
};

// An item of the message screens' lists.
struct CMessageRef {
    uint32_t order;
    const CManagerMessage* message;
};

// Sender categories: the inbox a message of the template goes to.
constexpr uint32_t kSenderCategories = 9;
constexpr uint32_t kAssistantCategory = 8;
const char* MessageSenderName(uint32_t category); // null past 8

// Template attributes by index.
enum : uint32_t {
    kAttrClass = 0,
    kAttrOrder = 1,
    kAttrSender = 2,
    kAttrKind = 3,
    kAttrLevel = 4,
    kTemplateAttributes = 5,
};

// Room the expansion of any template text needs; the formatter never writes past
// the size it is given.
constexpr size_t kMessageTextSize = 2048;

class CMessageTemplate {
public:
    uint32_t id = 0;
    uint32_t attributes[kTemplateAttributes] = {};
    CLista<char*> texts;
    CLista<uint32_t> links;

    CMessageTemplate() = default;
    CMessageTemplate(const CMessageTemplate&) = delete;
    CMessageTemplate& operator=(const CMessageTemplate&) = delete;
    CMessageTemplate(CMessageTemplate&& other) noexcept { Swap(other); }
    CMessageTemplate& operator=(CMessageTemplate&& other) noexcept
    {
        if (this != &other) {
            Free();
            Swap(other);
        }
        return *this;
    }
    ~CMessageTemplate() { Free(); }

    void Free();
    void AddText(const char* text, uint32_t length);
    char* FormatText(char* buffer, size_t size, const CManagerMessage& message) const;

private:
    void Swap(CMessageTemplate& other) noexcept;
};

// Key byte the template texts are stored with.
constexpr uint8_t kTemplateTextKey = 0x5A;
constexpr const char* kTemplateFileFormat = "aviso%03u.%03u";
constexpr uint32_t kTemplateFileSet = 30;

// The program's templates, sorted by id.
class CMessageTemplateTable {
public:
    CLista<CMessageTemplate> templates;

    ~CMessageTemplateTable() { Free(); }

    // Reads "aviso030.030" through the file manager; fails, naming the file,
    // when it is missing or damaged.
    CLoadResult Load();
    // The same from an open file; a failure leaves the table empty and, with
    // a problem pointer, says what was wrong.
    bool Read(CMvReadBinaryFile& file, const char** problem = nullptr);
    void Free() { templates.RemoveAll(); }

    const CMessageTemplate* Find(uint32_t id) const;
    char* FormatMessage(char* buffer, size_t size, const CManagerMessage& message) const;
    uint32_t GetSender(uint32_t id) const { return Attribute(id, kAttrSender); }
    uint32_t GetOrder(uint32_t id) const { return Attribute(id, kAttrOrder); }
    uint32_t GetVariantCount(uint32_t id) const;
    uint32_t Attribute(uint32_t id, uint32_t index) const;

private:
    void SortById();
};

extern CMessageTemplateTable gMessageTemplates;

// One sender's messages, sorted by template id, equal ids in filing order.
class CInbox {
public:
    CLista<CManagerMessage> messages;
    CManagerMessage scratch; // the removal by id compares against it

    void Add(const CManagerMessage& message);
    void Remove(const CManagerMessage& message);
    void RemoveKind(uint32_t id);
    void RemoveByIdAndParam(uint32_t id, uint32_t player);
    void RemoveByParam(uint32_t player);
    void RemoveByParams(uint32_t player, uint32_t team);
    uint32_t CountByAttribute(uint32_t low, uint32_t high) const;
    void SelectByAttribute(uint32_t low, uint32_t high, CLista<CMessageRef>& out) const;
    void Clear() { messages.RemoveAll(); }

private:
    template <class Pred>
    void RemoveIf(Pred pred);
};

// The nine inboxes of a human club, by sender category.
class CInboxSet {
public:
    CInbox inboxes[kSenderCategories];

    CInbox& operator[](uint32_t category) { return inboxes[category]; }
    const CInbox& operator[](uint32_t category) const { return inboxes[category]; }

    void Remove(const CManagerMessage& message);
    void RemoveKind(uint32_t id);
    void RemoveByIdAndParam(uint32_t id, uint32_t player);
    void RemoveByParam(uint32_t player);
    void RemoveByParams(uint32_t player, uint32_t team);
    void Clear();
    uint32_t Count() const;
};

// A template's sender category, the assistant's for an unknown one or a value
// past the nine inboxes.
uint32_t TemplateInbox(uint32_t id);

// Writes a template file (the world generator's form: version 3).
struct CTemplateSource {
    uint32_t id;
    uint8_t attributes[kTemplateAttributes];
    const char* const* texts;
    uint8_t textCount;
};
class CMvWriteBinaryFile;
bool WriteTemplateFile(CMvWriteBinaryFile& file, const CTemplateSource* sources, uint32_t count);
