#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <int N>
class CStr;

// A text in a fixed buffer inside the object; no heap. Every write is cut at
// the buffer's capacity (N - 1 characters), so an operation never overruns it.
// Operations that return a new string return a CStr<256>.
class CStrBase {
public:
    CStrBase(const CStrBase&) = delete;

    // Access
    operator const char*() const { return Buf(); }
    operator char*() { return Buf(); }
    const char* operator()() const { return Buf(); }
    char* operator()() { return Buf(); }
    // Index within the buffer; outside it throws rather than overrun.
    template <std::integral T>
    char& operator[](T i) { return At(static_cast<int64_t>(i)); }
    template <std::integral T>
    char operator[](T i) const { return const_cast<CStrBase*>(this)->At(static_cast<int64_t>(i)); }
    int operator*() const { return Length(); }
    int Capacity() const { return m_capacity; }
    bool IsEmpty() const { return Buf()[0] == '\0'; }
    CStrBase& Empty();

    // Comparisons by the platform collation (case-sensitive)
    bool operator==(const char* s) const;
    bool operator!=(const char* s) const { return !(*this == s); }
    bool operator<(const char* s) const;
    bool operator>(const char* s) const;
    bool operator<=(const char* s) const;
    bool operator>=(const char* s) const;
    bool operator==(const CStrBase& s) const { return *this == s.Buf(); }
    bool operator!=(const CStrBase& s) const { return !(*this == s.Buf()); }

    int Int() const;
    double Double() const;
    int HexInt() const;

    // Texts
    CStrBase& operator=(const CStrBase& s);
    CStrBase& operator=(const char* s);
    CStrBase& operator+=(const char* s);
    CStrBase& operator+=(const CStrBase& s) { return *this += s.Buf(); }
    CStr<256> operator+(const char* s) const;
    CStr<256> operator+(const CStrBase& s) const;

    // Numbers: 16-bit values as themselves, 32-bit ones taken as signed
    // ("%ld"), doubles with "%f".
    template <std::integral T>
    CStrBase& operator=(T v) { SetText(NumberText(v).text); return *this; }
    template <std::integral T>
    CStrBase& operator+=(T v) { AppendText(NumberText(v).text); return *this; }
    template <std::integral T>
    CStr<256> operator+(T v) const;
    CStrBase& operator=(double v);
    CStrBase& operator+=(double v);
    CStr<256> operator+(double v) const;
    CStrBase& AddHex(uint32_t v);

    // Pieces: n >= 0 the first n characters, n < 0 the last -n.
    template <std::integral T>
    CStr<256> operator/(T n) const;
    template <std::integral T>
    CStrBase& operator/=(T n) { return DivideInPlace(static_cast<int64_t>(n)); }
    // Without the first / last n characters.
    template <std::integral T>
    CStr<256> operator<<(T n) const;
    template <std::integral T>
    CStrBase& operator<<=(T n) { return DropFront(static_cast<int64_t>(n)); }
    template <std::integral T>
    CStr<256> operator>>(T n) const;
    template <std::integral T>
    CStrBase& operator>>=(T n) { return DropBack(static_cast<int64_t>(n)); }

    CStr<256> GetTo(char c) const;
    CStrBase& GetSetTo(char c);
    CStr<256> GetFrom(char c) const;
    CStrBase& GetSetFrom(char c);
    CStr<256> GetToSetFrom(char c);
    CStr<256> GetFromSetTo(char c);

    CStr<256> Upper() const;
    CStr<256> Lower() const;
    CStrBase& ToUpper();
    CStrBase& ToLower();
    CStrBase& RemSp();
    CStrBase& RemSpFS();
    CStrBase& SetLength(int n);
    CStrBase& SetLengthFE(int n);
    CStrBase& GrowLeft(char fill, int n);
    CStrBase& GrowRight(char fill, int n);

    int operator()(char c) const { return FindCharPos(c); }
    int FindCharPos(char c) const;
    int FindCharPosBW(char c) const;

    // Numbers with thousands separators, replacing the text.
    template <std::integral T>
    CStrBase& FormatNumber(T v) { return FormatLong(AsLong(v)); }
    CStrBase& FormatNumber(double v, long decimals);
    static void SetSeparators(char thousands, char decimal);
    static char ThousandsSeparator();
    static char DecimalSeparator();

    // Takes the leading run of decimal digits (no sign) as a number.
    int32_t TakeLeadingNumber();

protected:
    explicit CStrBase(uint16_t capacity) : m_capacity(capacity), m_offset(sizeof(CStrBase)) {}
    // Called by the full object once built: where its buffer lies from here.
    void Bind(char* buffer) { m_offset = static_cast<uint16_t>(buffer - reinterpret_cast<char*>(this)); }
    ~CStrBase() = default;

    char* Buf() { return reinterpret_cast<char*>(this) + m_offset; }
    const char* Buf() const { return reinterpret_cast<const char*>(this) + m_offset; }
    // Characters that fit; 0 for a string whose header was wiped (a memset of
    // the object), so that even then nothing is written past it.
    int Room() const { return m_capacity ? m_capacity - 1 : 0; }
    int Length() const { return static_cast<int>(strnlen(Buf(), static_cast<size_t>(Room()))); }
    char& At(int64_t i);

    void SetText(const char* s);
    void SetText(const char* s, size_t n);
    void AppendText(const char* s);
    void AppendText(const char* s, size_t n);

    struct Number {
        char text[352];
    };
    // 16-bit values keep their own range; wider ones are read as 32-bit signed.
    template <std::integral T>
    static long AsLong(T v)
    {
        if constexpr (sizeof(T) <= 2)
            return static_cast<long>(v);
        else
            return static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    template <std::integral T>
    static Number NumberText(T v) { return LongText(AsLong(v)); }
    static Number LongText(long v);
    static Number DoubleText(double v);

    CStrBase& FormatLong(long v);
    CStrBase& DivideInPlace(int64_t n);
    CStrBase& DropFront(int64_t n);
    CStrBase& DropBack(int64_t n);

private:
    uint16_t m_capacity;
    uint16_t m_offset;   // from this base to the buffer of the full object
};

template <int N>
class CStr : public CStrBase {
    static_assert(N >= 2 && N <= 4096, "a string holds at least one character");

public:
    CStr() : CStrBase(N) { Bind(m_buf); std::memset(m_buf, 0, N); }
    CStr(const char* s) : CStr() { SetText(s ? s : ""); }
    CStr(const CStrBase& s) : CStr() { SetText(static_cast<const char*>(s)); }
    CStr(const CStr& s) : CStrBase(N) { Bind(m_buf); std::memcpy(m_buf, s.m_buf, N); }

    // Same capacity: the whole buffer, as a record copy.
    CStr& operator=(const CStr& s)
    {
        if (this != &s)
            std::memcpy(m_buf, s.m_buf, N);
        return *this;
    }
    using CStrBase::operator=;

    static constexpr int kCapacity = N;

private:
    char m_buf[N];
};

// Extraction of the leading digits into an integer: `n << text`.
template <std::integral T>
CStrBase& operator<<(T& value, CStrBase& text)
{
    value = static_cast<T>(text.TakeLeadingNumber());
    return text;
}

template <std::integral T>
CStr<256> CStrBase::operator+(T v) const
{
    CStr<256> r(*this);
    r += v;
    return r;
}

template <std::integral T>
CStr<256> CStrBase::operator/(T n) const
{
    CStr<256> r(*this);
    r /= n;
    return r;
}

template <std::integral T>
CStr<256> CStrBase::operator<<(T n) const
{
    CStr<256> r(*this);
    r <<= n;
    return r;
}

template <std::integral T>
CStr<256> CStrBase::operator>>(T n) const
{
    CStr<256> r(*this);
    r >>= n;
    return r;
}
