#include "manager/screens/sweep/LaidTexts.h"

#include <algorithm>
#include <map>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TextWatch.h"

namespace sweep {
namespace {

struct LaidNote {
    CRectangulo box;
    std::vector<CPunto> points;   // the fully inked pixels, origin added
    std::vector<uint32_t> colours;  // as they stood when the note was made
    const CPxlFontInfo* font;
    uint32_t colour;
    std::string text;
    bool copied;  // reached this surface by a copy, not laid on it
};

// By the device surface (copies of a surface object share it), or the
// memory of one that has none.
uintptr_t SurfaceKey(const CPxlSurface& s)
{
    return s.Handle() ? s.Handle() : reinterpret_cast<uintptr_t>(s.Bytes());
}

std::map<uintptr_t, std::vector<LaidNote>> gNotes;
// The picture shown last: a text laid straight on it is measured as it is
// laid, and is not followed.
uintptr_t gShown = 0;

bool Within(const CRectangulo& inner, const CRectangulo& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const CRectangulo& a, const CRectangulo& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<uint32_t> Colours(CPxlSurface& s, const std::vector<CPunto>& points)
{
    std::vector<uint32_t> colours;
    const bool locked = s.Locked();
    if (!s.Lock())
        return colours;
    colours.reserve(points.size());
    const int depth = static_cast<int>(s.Depth());
    for (const CPunto& p : points)
        colours.push_back(CColor(depth, s.GetPixel(p.x - s.Offs().x, p.y - s.Offs().y)).Value());
    if (!locked)
        s.Unlock();
    return colours;
}

// A new note on a surface replaces those its box overlaps: the text laid
// last over a place is the one that shows there.
void Add(uintptr_t key, LaidNote note)
{
    std::vector<LaidNote>& notes = gNotes[key];
    notes.erase(std::remove_if(notes.begin(), notes.end(),
                               [&](const LaidNote& n) { return Overlap(n.box, note.box); }),
                notes.end());
    notes.push_back(std::move(note));
}

void Copied(CPxlSurface& to, const CRectangulo& at, CPxlSurface& from, CPunto fromAt, bool opaque)
{
    const uintptr_t toKey = SurfaceKey(to), fromKey = SurfaceKey(from);
    if (!toKey || toKey == fromKey)
        return;
    if (opaque)
        if (auto it = gNotes.find(toKey); it != gNotes.end())
            it->second.erase(std::remove_if(it->second.begin(), it->second.end(),
                                            [&](const LaidNote& n) { return Within(n.box, at); }),
                             it->second.end());
    const auto it = gNotes.find(fromKey);
    if (!fromKey || it == gNotes.end())
        return;
    const CRectangulo source(fromAt.x, fromAt.y, fromAt.x + (at.right - at.left), fromAt.y + (at.bottom - at.top));
    const CPunto shift(at.left - fromAt.x, at.top - fromAt.y);
    std::vector<LaidNote> carried;
    std::vector<LaidNote>& notes = it->second;
    for (size_t i = 0; i < notes.size();) {
        LaidNote& n = notes[i];
        if (!Within(n.box, source)) {
            ++i;
            continue;
        }
        // A text painted over, or a surface made anew where another was,
        // carries nothing.
        if (Colours(from, n.points) != n.colours) {
            notes.erase(notes.begin() + static_cast<long>(i));
            continue;
        }
        LaidNote c = n;
        c.box += shift;
        for (CPunto& p : c.points)
            p += shift;
        c.copied = true;
        carried.push_back(std::move(c));
        ++i;
    }
    for (LaidNote& c : carried) {
        c.colours = Colours(to, c.points);
        Add(toKey, std::move(c));
    }
}

// Whether the sweep follows them now.
bool gFollowing = false;

} // namespace

void FollowLaidTexts(bool on)
{
    gNotes.clear();
    gShown = 0;
    gFollowing = on;
    PxlSetCopyWatcher(on ? Copied : nullptr);
}

void PauseLaidTexts(bool paused) { PxlSetCopyWatcher(gFollowing && !paused ? Copied : nullptr); }

void NoteLaidText(const CTextInk& ink)
{
    if (!ink.surface || ink.points.empty())
        return;
    const uintptr_t key = SurfaceKey(*ink.surface);
    if (!key || key == gShown || ink.after.size() != ink.points.size())
        return;
    std::vector<uint32_t> colours;
    colours.reserve(ink.after.size());
    for (const CColor& c : ink.after)
        colours.push_back(c.Value());
    Add(key, LaidNote{ink.box, ink.points, std::move(colours), ink.font, ink.colour.Value() & 0xFFFFFF,
                      ink.text ? ink.text : "", false});
}

std::vector<ShownText> TakeShownTexts(CPxlSurface& shown)
{
    std::vector<ShownText> texts;
    gShown = SurfaceKey(shown);
    const auto it = gNotes.find(SurfaceKey(shown));
    if (it == gNotes.end())
        return texts;
    for (const LaidNote& n : it->second)
        if (n.copied)
            texts.push_back({n.box, n.font, n.colour, n.text});
    gNotes.erase(it);
    return texts;
}

} // namespace sweep
