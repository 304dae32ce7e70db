#include "pxlkit/gui/Explorer.h"

#include <algorithm>
#include <iterator>

#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/gui/MessageBox.h"
#include "pxlkit/gui/ScrollBar.h"

const PXLW_MSGENTRY CPxlExplorer::pxlwMsgEntry[] = {
    {kNcClick, CPxlHyperControl::kPictureId, CPxlHyperControl::kPictureId, PxlwOn(&CPxlExplorer::OnButton)},
    {kNcScrollBack, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlExplorer::OnScroll)},
    {kNcScrollForward, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlExplorer::OnScroll)},
    {kNcPageBack, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlExplorer::OnScroll)},
    {kNcPageForward, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlExplorer::OnScroll)},
    {kNcScrollDrag, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlExplorer::OnScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPxlExplorer::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPxlExplorer::pxlwMsgEntry};

namespace {

const CColor kInherit(0xFFFFFFFFu);

// The fonts of the five text sizes, smallest first: body normal and bold,
// then the six heading levels.
struct SizeFonts {
    const char* normal;
    const char* bold;
    const char* headings[6];
};
constexpr SizeFonts kSizeFonts[] = {
    {"helner8", "Helneb9", {"helncb14", "helncb12", "helcb11", "helneb10", "Helneb9", "Helneb9"}},
    {"helner10", "helneb10", {"helncb14", "helncb12", "helcb11", "helneb10", "helneb10", "helneb10"}},
    {"avenil10", "avenih10", {"helncb18", "helncb14", "helncb12", "helcb11", "helneb10", "helneb10"}},
    {"helncr11", "helcb11", {"helncb18", "helncb14", "helncb12", "helncb12", "helcb11", "helcb11"}},
    {"helncr12", "helncb12", {"helber16", "helncb18", "helncb14", "helncb14", "helncb12", "helncb12"}},
};

} // namespace

CPxlExplorer::~CPxlExplorer() {
    if (CPxlHyperControl::paren == &view) CPxlHyperControl::paren = previousParen;
}

int CPxlExplorer::Create(CPxlWindow* par, const CRectangulo& r) {
    if (!CPxlDialog::Create(par, r, "", 0, 0, kInherit, kInherit)) return 0;
    if (!view.Create(this, CliRect(), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), false, false)) return 0;
    // Links open in the same control while the viewer lives.
    previousParen = CPxlHyperControl::paren;
    CPxlHyperControl::paren = &view;
    return 1;
}

void CPxlExplorer::Close() {
    if (CPxlHyperControl::paren == &view) CPxlHyperControl::paren = previousParen;
    CPxlDialog::Close();
}

void CPxlExplorer::Move(const CRectangulo& r, int paint) {
    CPxlDialog::Move(r, paint);
    // The area's control keeps filling it, its scroll bar inside.
    CPxlScrollBarControl* bar = created ? &view.ScrollBar() : nullptr;
    const int barWidth = bar ? bar->Width() : 0;
    view.Move(CRectangulo(0, 0, Width() - barWidth, Height()), paint);
    if (bar) bar->Move(CRectangulo(Width() - barWidth, 0, Width(), Height()), paint);
}

std::string CPxlExplorer::Local(const char* url) {
    std::string s = url ? url : "";
    if (s.rfind("file:///", 0) == 0) s.erase(0, 8);
    return s;
}

std::string CPxlExplorer::At(int i) const {
    return i >= 0 && i < static_cast<int>(history.size()) ? history[static_cast<size_t>(i)] : std::string();
}

void CPxlExplorer::Opened(const std::string& page) {
    if (walking) return;
    history.resize(static_cast<size_t>(current + 1));
    history.push_back(page);
    current = static_cast<int>(history.size()) - 1;
    OnHtmlCompleto(page.c_str());
    OnDocumentoCompleto(page.c_str());
}

bool CPxlExplorer::SetHtml(const char* url, unsigned long flags, const char* targetFrame, const char* headers,
                           void*, unsigned long) {
    if (!created) return false;
    const std::string page = Local(url);
    int cancel = 0;
    OnBeforeHtml(page.c_str(), flags, targetFrame, headers, &cancel);
    if (cancel) return false;
    return view.OpenLinkTarget(page, std::string());
}

void CPxlExplorer::GoBack() {
    if (current <= 0) return;
    walking = true;
    if (view.OpenLinkTarget(At(current - 1), std::string())) --current;
    walking = false;
}

void CPxlExplorer::GoForward() {
    if (current + 1 >= static_cast<int>(history.size())) return;
    walking = true;
    if (view.OpenLinkTarget(At(current + 1), std::string())) ++current;
    walking = false;
}

void CPxlExplorer::GoHome() {
    if (!home.empty()) SetHtml(home.c_str(), 0, nullptr, nullptr, nullptr, 0);
}

void CPxlExplorer::Refresh() {
    if (current < 0) return;
    walking = true;
    view.OpenLinkTarget(At(current), std::string());
    walking = false;
}

void CPxlExplorer::SetFontSize(unsigned int size) {
    const SizeFonts& f = kSizeFonts[std::min<size_t>(size, std::size(kSizeFonts) - 1)];
    view.SetFont(f.normal, f.bold, nullptr, f.bold);
    for (int level = 0; level < 6; ++level) view.SetHeadingFont(level, f.headings[level], nullptr, nullptr, nullptr);
}

std::string CPxlExplorer::GetLocationName() const {
    const std::string url = GetLocationURL();
    const size_t cut = url.find_last_of("\\/");
    return cut == std::string::npos ? url : url.substr(cut + 1);
}

int CPxlExplorer::GetProperty(const char* name, std::string& value) const {
    const auto it = properties.find(name ? name : "");
    if (it == properties.end()) return 0;
    value = it->second;
    return 1;
}

std::string CPxlExplorer::GetCodigoFuente(const std::string& url) const {
    std::string name = url.empty() ? GetLocationURL() : url;
    if (name.rfind("file", 0) == 0) name.erase(0, std::min<size_t>(8, name.size()));
    // The page without its anchor.
    if (const size_t hash = name.find('#', 1); hash != std::string::npos) name.resize(hash);
    CMvReadBinaryFile file;
    if (name.empty() || !file.OpenEx(name.c_str(), kMvDefaultRead)) return std::string();
    return std::string(reinterpret_cast<const char*>(file.start), file.size);
}

void CPxlExplorer::MostrarCodigoFuente() {
    const std::string source = GetCodigoFuente(std::string());
    view.SetText(source.c_str(), htmlLeft, false, false, CColor(0u), CColor(0xFFFFFFu));
}

uint32_t CPxlExplorer::ExplorerMessage(CPxlWindow* parent, const char* caption, const char* text, uint32_t flags,
                                       int timeout, uint32_t timeoutResult) {
    return PxlMessageBox(parent, caption, text, flags, timeout, timeoutResult);
}

int CPxlExplorer::OnScroll(CPxlWindow& bar) {
    if (auto* b = dynamic_cast<CPxlScrollBarControl*>(&bar)) view.SetTop(b->Pos(), true);
    return 1;
}

int CPxlExplorer::OnButton(CPxlWindow& button) {
    if (auto* b = dynamic_cast<CPxlButtonControl*>(&button)) view.OnButton(*b);
    return 1;
}
