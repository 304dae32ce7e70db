// The hypertext control on an 800 x 600 area: reading and laying out a 50 KB
// document of the HTML subset, painting its first page, and scrolling by a
// page with the repaint that follows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/HyperControl.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tests/support/BlockFont.h"

namespace {

// Paragraphs with headings, bold words, links and lists, about 50 KB.
std::string Document() {
    std::string d = "<html><body>";
    // The size is tested between sections, so the last one is always whole and the text ends a
    // little above 51200 bytes.
    for (int section = 0; d.size() < 50 * 1024; ++section) {
        d += "<h2>Section " + std::to_string(section) + "</h2><p>";
        // Words 0, 9, 18 and so on up to 54 are bold: 7 of the 60, which makes the layout switch
        // fonts within a paragraph.
        for (int w = 0; w < 60; ++w) d += (w % 9 == 0 ? "<b>club</b> " : "players train before the match ");
        d += "<a href=\"page.htm\">more</a></p><ul><li>first item<li>second item</ul>";
    }
    return d + "</body></html>";
}

// Everything the control needs to run without a real screen, set up and taken down around each
// benchmark.
struct Area {
    Area() {
        folder = std::filesystem::temp_directory_path() / "pxlbench_hypertext";
        std::filesystem::create_directories(folder / "WinFonts");
        // The temporary stream closes at the end of this statement, so the font is fully on disk
        // before the file layer starts.
        std::ofstream(folder / "WinFonts" / "avenil10.fnt", std::ios::binary) << blockfont::FontFile();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        CPxlFile::InitFiles();
        // The global points at a member, so the destructor clears it before that device goes away.
        gDeviceActual = &device;
        PxlSetDepth(kDepth565);
        ctx.Create(800, 600, kDepth565, 0, kNoColorKey);
        control.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), false, false);
    }
    ~Area() {
        ctx.Destroy();
        PxlFreeFontCursor();
        gDeviceActual = nullptr;
        CPxlFile::EndFiles();
        // The working folder is left before it is deleted, as some platforms refuse to remove the
        // current one.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder, previous;
    CMemoryDevice device;
    CPxlDrawContext ctx;
    CPxlHyperControl control;
};

void BM_ReadAndLayOut50K(benchmark::State& state) {
    Area area;
    // Built once outside the loop, so only reading and layout are timed.
    const std::string doc = Document();
    for (auto _ : state) benchmark::DoNotOptimize(area.control.SetHTML(doc.c_str(), true, ""));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ReadAndLayOut50K)->Unit(benchmark::kMillisecond);

void BM_PaintFirstPage(benchmark::State& state) {
    Area area;
    area.control.SetHTML(Document().c_str(), true, "");
    // The layout is done beforehand and nothing scrolls, so each pass paints the same page.
    for (auto _ : state) area.control.PaintWindow(area.ctx);
}
BENCHMARK(BM_PaintFirstPage)->Unit(benchmark::kMillisecond);

void BM_PageDownAndRepaint(benchmark::State& state) {
    Area area;
    area.control.SetHTML(Document().c_str(), true, "");
    // The highest useful top for a view 600 high: a document 9000 long gives 8400.
    const long end = static_cast<long>(area.control.GetLen()) - 600;
    for (auto _ : state) {
        area.control.PxlEvKeyDown(0, 1, 34);
        // Back to the top once the end is reached; otherwise later key presses would have nothing
        // left to scroll. That pass paints the first page.
        if (area.control.Top() >= end) area.control.SetTop(0, false);
        area.control.PaintWindow(area.ctx);
    }
}
BENCHMARK(BM_PageDownAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace
