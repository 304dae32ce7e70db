#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/HyperControl.h"
#include "pxlkit/gui/Window.h"

// A library window standing where a system child window would sit in the
// window tree. There is no system window to host here: it is the window part
// alone, a dialog so that the controls inside it report to it.
class CPxlMFC : public CPxlDialog {};

// The library's page viewer with the interface of an embedded web browser.
// Its area shows a hypertext control that reads local pages of the library's
// HTML subset through the file manager (loose or packed); links open in the
// same control, and the pages shown make a history to walk back and forth.
// Nothing is written to disk: there is no cache of extracted files.
class CPxlExplorer : public CPxlMFC {
    PXLW_DECLARE_MSGMAP();

public:
    CPxlExplorer() = default;
    CPxlExplorer(const CPxlExplorer&) = delete;
    CPxlExplorer& operator=(const CPxlExplorer&) = delete;
    ~CPxlExplorer() override;

    using CPxlDialog::Create;
    virtual int Create(CPxlWindow* parent, const CRectangulo& rect);
    void Close() override;
    void Move(const CRectangulo& r, int paint) override;

    // ---- navigation ----
    // Reads the page (a "file:///" prefix is dropped); "page#name" scrolls to
    // the anchor. Post data and headers have no meaning for local pages.
    bool SetHtml(const char* url, unsigned long flags, const char* targetFrame, const char* headers, void* postData,
                 unsigned long postLength);
    void GoBack();
    void GoForward();
    void GoSearch() {}
    void GoHome();
    void Refresh();
    void Stop() {}
    void SetInicio(const std::string& page) { home = page; }
    // Levels 0 (smallest) to 4 (largest) choose the body and heading fonts.
    void SetFontSize(unsigned int size);
    int Imprimir() { return 0; }
    long QueryStatusWB(long) const { return 0; }
    long SetModoTh(int) { return 0; }

    // ---- properties, answered from the control ----
    long GetLeft() const { return rect.left; }
    long GetTop() const { return rect.top; }
    long GetHeight() const { return Height(); }
    long GetWidth() const { return Width(); }
    void SetLeft(long v) { Move(CRectangulo(v, rect.top, v + Width(), rect.bottom), 1); }
    void SetTop(long v) { Move(CRectangulo(rect.left, v, rect.right, v + Height()), 1); }
    void SetHeight(long v) { Move(CRectangulo(rect.left, rect.top, rect.right, rect.top + v), 1); }
    void SetWidth(long v) { Move(CRectangulo(rect.left, rect.top, rect.left + v, rect.bottom), 1); }
    int GetVisible() const { return created; }
    int GetBusy() const { return 0; }
    int GetOffline() const { return 1; }
    int GetSilent() const { return 1; }
    int GetTopLevelContainer() const { return 0; }
    long GetReadyState() const { return 4; }  // complete: pages are read at once
    void SetVisible(bool) {}
    void SetOffline(bool) {}
    void SetSilent(bool) {}
    std::string GetLocationName() const;
    std::string GetLocationURL() const { return At(current); }
    std::string GetFullName() const { return std::string(); }
    void PutProperty(const char* name, const std::string& value) { properties[name ? name : ""] = value; }
    int GetProperty(const char* name, std::string& value) const;

    // ---- page source and cache ----
    // The page file's text; an empty url means the current page.
    std::string GetCodigoFuente(const std::string& url) const;
    // Shows the current page's source as plain text.
    void MostrarCodigoFuente();
    void IncluirDatoEnCache(const std::string&) {}
    void GrabarCache(int on) { cacheEnabled = on; }
    void BorrarDatosCache() {}

    uint32_t ExplorerMessage(CPxlWindow* parent, const char* caption, const char* text, uint32_t flags, int timeout,
                             uint32_t timeoutResult);

    // ---- hooks ----
    virtual void OnBeforeHtml(const char*, unsigned long, const char*, const char*, int* cancel) { *cancel = 0; }
    virtual void OnHtmlCompleto(const char*) {}
    virtual void OnDocumentoCompleto(const char*) {}

    CPxlHyperControl& View() { return view; }
    // The area's scroll bar and its linked pictures report here.
    int OnScroll(CPxlWindow& bar);
    int OnButton(CPxlWindow& button);
    const std::vector<std::string>& History() const { return history; }

private:
    // The control of the area: every page it reads joins the history.
    class Area : public CPxlHyperControl {
    public:
        explicit Area(CPxlExplorer& o) : owner(o) {}

    protected:
        void OnPageOpened(const std::string& page) override { owner.Opened(page); }

    private:
        CPxlExplorer& owner;
    };

    static std::string Local(const char* url);
    std::string At(int i) const;
    void Opened(const std::string& page);

    std::string home;
    int cacheEnabled = 1;
    Area view{*this};
    bool walking = false;  // back and forward do not add to the history
    CPxlHyperControl* previousParen = nullptr;
    std::vector<std::string> history;
    int current = -1;
    std::map<std::string, std::string> properties;
};
