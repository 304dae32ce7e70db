/*
 * Drives menu options, menus and the global menu list through mouse and key events, then checks
 * option states, click counts and what reached a recording device. The fixture puts one menu, "M",
 * in ListaMenus; the list owns it, while its options live in the fixture's vector and the menu
 * holds their addresses. Mouse events carry screen points, which count for the options relative to
 * the menu's corner at (100, 50). Backgrounds reach the recorder as plain submissions and texts as
 * indexed ones, so the two can be counted apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "pxlkit/engine3d/Menu3D.h"
#include "pxlkit/engine3d/MenuList.h"

namespace {

// An option that counts the clicks its hooks hear.
struct Counted : CPxl3DMenuOption {
    int left = 0, right = 0;
    void AccionesRatonClickIzquierdo(CPunto) override { ++left; }
    void AccionesRatonClickDerecho(CPunto) override { ++right; }
};

// A shown, activated menu at (100, 50), 200 x 100, with options of 50 x 20
// one under the other, all enabled.
class Menus : public MenuTest {
protected:
    // The base runs first because it sets up the device, the drawing context and the default font.
    void SetUp() override {
        MenuTest::SetUp();
        menu = ListaMenus.CrearMenu("M");
        menu->Create("M", "", CPunto(100, 50), CSize(200, 100), CColor(0), CColor(0));
        menu->PonVisible(true);
        menu->PonActivado(true);
    }
    void TearDown() override {
        ListaMenus.Destroy();
        MenuTest::TearDown();
    }
    // Puts option i at (0, 20 * i) unless a point with x of 0 or more is given, so the third lands
    // at (0, 40). The menu keeps the option's address and the caller a reference: reserve room in
    // options before the first call, or growth of the vector moves the options and leaves both
    // dangling.
    Counted& Add(const std::string& name, CPunto at = CPunto(-1, -1)) {
        Counted& o = options.emplace_back();
        const int i = static_cast<int>(options.size()) - 1;
        o.Create(name, name, at.x < 0 ? CPunto(0, 20 * i) : at, CSize(50, 20));
        // A new option is disabled, so it is put to rest before the menu gets it; the first one
        // added then becomes the selected one.
        o.PonEstado(EstadoReposo);
        menu->AniadeOpcion(o);
        return o;
    }
    std::vector<CPxl3DMenuOptionState> States() const {
        std::vector<CPxl3DMenuOptionState> s;
        for (const Counted& o : options) s.push_back(o.Estado());
        return s;
    }

    std::vector<Counted> options = std::vector<Counted>();
    // Owned by ListaMenus. A test that removes this menu from the list sets the pointer to null.
    CPxl3DMenu* menu = nullptr;
};

// ---- options ------------------------------------------------------------------------

TEST_F(Menus, OptionTakesPointsUpToBothFarEdges) {
    options.reserve(1);
    Counted& o = Add("a", CPunto(10, 10));
    // Option points are relative to the menu. At (10, 10) and 50 x 20 the far edges are x = 60 and
    // y = 30, and both still belong to the option; 61 and 31 do not.
    const struct {
        int x, y;
        bool mine;
    } cases[] = {{10, 10, true}, {60, 30, true}, {61, 30, false}, {60, 31, false}, {9, 10, false}};
    for (const auto& c : cases) EXPECT_EQ(o.RatonEsMio(CPunto(c.x, c.y)), c.mine) << c.x << "," << c.y;
    o.PonEstado(EstadoDesactivado);
    EXPECT_FALSE(o.RatonEsMio(CPunto(10, 10)));
}

TEST_F(Menus, NewOptionIsDisabledAndShowsTheDisabledColour) {
    CPxl3DMenuOption o;
    o.Create("o", "AB", CPunto(0, 0), CSize(40, 20));
    EXPECT_EQ(o.Estado(), EstadoDesactivado);
    o.DibujaPrimerPlano(&recorder, CPunto(0, 0));
    ASSERT_EQ(recorder.indexed.size(), 1u);
    EXPECT_EQ(BufferVertices(recorder.indexed[0].buffer).at(0).color, 0xFFC0C0C0u);
    // A new rest colour shows only once something rebuilds the text.
    o.PonEstado(EstadoReposo);
    o.DibujaPrimerPlano(&recorder, CPunto(0, 0));
    o.PonColorReposo(CColor(0x0000FF));
    o.DibujaPrimerPlano(&recorder, CPunto(0, 0));
    // The recorder is not cleared between draws, so back() is the newest one. It still holds the
    // old grey although the rest colour was set before it.
    EXPECT_EQ(BufferVertices(recorder.indexed.back().buffer).at(0).color, 0xFFC0C0C0u);
    // Setting the text rebuilds its vertices, which now take 0x0000FF with full alpha: 0xFF0000FF.
    o.PonTextoOpcion("BA");
    o.DibujaPrimerPlano(&recorder, CPunto(0, 0));
    EXPECT_EQ(BufferVertices(recorder.indexed.back().buffer).at(0).color, 0xFF0000FFu);
}

TEST_F(Menus, ClickNeedsPressAndReleaseInside) {
    options.reserve(1);
    Counted& o = Add("a");
    // The inner point is (10, 10) relative to the menu, within the option at (0, 0); the outer one
    // misses the whole menu.
    const CPunto in(110, 60), out(400, 400);
    const struct {
        CPunto down, up;
        int clicks;
    } cases[] = {{in, in, 1}, {out, in, 0}, {in, out, 0}};
    for (const auto& c : cases) {
        // Both counters start from zero in each row, so a click left over from the row before
        // cannot hide a missing one.
        o.left = 0;
        menu->EvRatonBTIAbajo(c.down);
        menu->EvRatonBTIArriba(c.up);
        EXPECT_EQ(o.left, c.clicks) << c.down.x << " " << c.up.x;
        o.right = 0;
        menu->EvRatonBTDAbajo(c.down);
        menu->EvRatonBTDArriba(c.up);
        EXPECT_EQ(o.right, c.clicks) << c.down.x << " " << c.up.x;
    }
    // The last row left the count at 0, so the check below hears just this press and release.
    o.PonEstado(EstadoDesactivado);
    menu->EvRatonBTIAbajo(in);
    menu->EvRatonBTIArriba(in);
    EXPECT_EQ(o.left, 0) << "a disabled option reports no click";
}

TEST_F(Menus, AutomaticSizeIsTheTextPlusAMargin) {
    CPxl3DMenuOption o;
    // A size of -1 asks for the automatic one. The width comes from the font, where '~' is one
    // pixel wider than 'A'; the height is 12 + 4 = 16.
    o.Create("o", "A~", CPunto(0, 0), CSize(-1, -1));
    const CSize s = o.TamanioReal();
    EXPECT_EQ(s.cx, FNT3D_DEFECTO.AnchoTexto("A~") + 4);
    EXPECT_EQ(s.cy, kBlockHeight + 4);
}

TEST_F(Menus, DestroyedOptionHasNoFontAndDrawsNoText) {
    CPxl3DMenuOption o;
    o.Create("o", "AB", CPunto(0, 0), CSize(40, 20));
    o.Destroy();
    // The text is kept although there is no font to build it with: once a font is set below, it
    // draws without being set again.
    o.PonTextoOpcion("AB");
    o.DibujaPrimerPlano(&recorder, CPunto(0, 0));
    EXPECT_TRUE(recorder.indexed.empty());
    o.PonFuente(&FNT3D_DEFECTO);
    o.DibujaPrimerPlano(&recorder, CPunto(0, 0));
    EXPECT_EQ(recorder.indexed.size(), 1u);
}

// ---- menus ---------------------------------------------------------------------------

TEST_F(Menus, ArrowKeysWrapAtBothEnds) {
    // Up from option 0 goes to 2, and down from 2 goes back to 0. The whole state list is
    // compared, so an option left selected by mistake would show.
    options.reserve(3);
    Add("a"), Add("b"), Add("c");
    EXPECT_EQ(States(), (std::vector<CPxl3DMenuOptionState>{EstadoSeleccionado, EstadoReposo, EstadoReposo}));
    menu->EvTeclaArriba();
    EXPECT_EQ(menu->Seleccionada(), 2);
    EXPECT_EQ(States(), (std::vector<CPxl3DMenuOptionState>{EstadoReposo, EstadoReposo, EstadoSeleccionado}));
    menu->EvTeclaAbajo();
    EXPECT_EQ(menu->Seleccionada(), 0);
    EXPECT_EQ(States(), (std::vector<CPxl3DMenuOptionState>{EstadoSeleccionado, EstadoReposo, EstadoReposo}));
}

// The menu covers x from 100 to 299 and y from 50 to 149. Its far edges are left out, whereas an
// option includes its own.
TEST_F(Menus, TheMenusFarEdgesAreOutside) {
    EXPECT_TRUE(menu->RatonEsMio(CPunto(100, 50)));
    EXPECT_FALSE(menu->RatonEsMio(CPunto(300, 50)));
    EXPECT_FALSE(menu->RatonEsMio(CPunto(100, 150)));
    options.reserve(1);
    // Relative to the menu this option spans x from 150 to 200. The point (300, 50) becomes (200,
    // 0), which the option alone would accept, so it is the menu's own bounds that turn it away.
    Counted& o = Add("a", CPunto(150, 0));  // reaches the menu's right edge
    // Being the first added, the option was selected; at rest, a change made by the mouse would be
    // seen.
    o.PonEstado(EstadoReposo);
    menu->EvRatonMueve(CPunto(300, 50));
    EXPECT_EQ(o.Estado(), EstadoReposo) << "outside the menu no option takes the mouse";
}

TEST_F(Menus, LaterOfOverlappingOptionsTakesTheMouse) {
    options.reserve(2);
    Counted& first = Add("a", CPunto(0, 0));
    Counted& later = Add("b", CPunto(10, 0));
    first.PonEstado(EstadoReposo);
    // Relative to the menu this is (5, 5), and the next point is (20, 5). The first option spans x
    // from 0 to 50 and the later one from 10 to 60.
    menu->EvRatonMueve(CPunto(105, 55));  // only the first
    EXPECT_EQ(first.Estado(), EstadoConRaton);
    menu->EvRatonMueve(CPunto(120, 55));  // both
    EXPECT_EQ(later.Estado(), EstadoConRaton);
    EXPECT_EQ(first.Estado(), EstadoReposo) << "the earlier one hears the mouse is not in the menu";
    menu->EvRatonBTIAbajo(CPunto(120, 55));
    menu->EvRatonBTIArriba(CPunto(120, 55));
    EXPECT_EQ(later.left, 1);
    EXPECT_EQ(first.left, 0);
}

TEST_F(Menus, ShownButInactiveMenuDrawsAndIgnoresInput) {
    options.reserve(2);
    Counted& a = Add("a");
    Add("b");
    menu->PonActivado(false);
    menu->EvTeclaAbajo();
    // This point lies on "b" and the clicks below on "a", so an active menu would change both.
    menu->EvRatonMueve(CPunto(110, 80));
    menu->EvRatonBTIAbajo(CPunto(110, 55));
    menu->EvRatonBTIArriba(CPunto(110, 55));
    EXPECT_EQ(menu->Seleccionada(), 0);
    EXPECT_EQ(States(), (std::vector<CPxl3DMenuOptionState>{EstadoSeleccionado, EstadoReposo}));
    EXPECT_EQ(a.left, 0);
    menu->Dibuja(ctx);
    ASSERT_FALSE(recorder.plain.empty());
    const std::vector<D3DTLVERTEX> v = Vertices(recorder.plain[0]);
    EXPECT_EQ(recorder.plain[0].format, 282u);
    EXPECT_EQ(v[0].color, 0x50000000u);
    // Vertex 2 is the far corner of the background: 100 + 200 and 50 + 100.
    EXPECT_EQ(v[2].sx, 300.0f);
    EXPECT_EQ(v[2].sy, 150.0f);
    EXPECT_EQ(recorder.indexed.size(), 2u) << "both texts";
}

TEST_F(Menus, DrawingLeavesTranslucencyAsFoundAndTheDepthBufferOff) {
    for (bool translucent : {false, true}) {
        // Switched on before each draw, so finding it off afterwards is the menu's doing.
        ctx.SetZBuffer(true);
        recorder.SetTranslucency(translucent);
        menu->Dibuja(ctx);
        EXPECT_EQ(recorder.GetTranslucency(), translucent);
        EXPECT_FALSE(ctx.ZBufferOn());
    }
}

TEST_F(Menus, RemovalAndLookupOfAbsentNamesChangeNothing) {
    options.reserve(3);
    Add("a"), Add("b"), Add("c");
    EXPECT_EQ(menu->DevuelveOpcion("b"), &options[1]);
    EXPECT_EQ(menu->DevuelveOpcion("zz"), nullptr);
    EXPECT_EQ(Opcion("M", "c"), &options[2]);
    EXPECT_EQ(Opcion("M", "zz"), nullptr);
    EXPECT_EQ(Opcion("none", "c"), nullptr);
    menu->EliminaOpcion("zz");
    EXPECT_EQ(menu->NumOpciones(), 3);
    // Up from option 0 wraps to option 2, so the removal that follows takes away the selected
    // option.
    menu->EvTeclaArriba();  // the last
    menu->EliminaOpcion("c");
    EXPECT_EQ(menu->Seleccionada(), 1) << "the selection moves to the new last option";
    EXPECT_EQ(options[2].Estado(), EstadoSeleccionado) << "the removed option is left alone";
    menu->EliminaOpcion("a");
    menu->EliminaOpcion("b");
    // With no options left there is nothing selected, and the press, the character and the arrow
    // must still be accepted.
    menu->EvPulsa();
    menu->EvChar('x');
    menu->EvTeclaAbajo();
    EXPECT_EQ(menu->NumOpciones(), 0);
}

TEST_F(Menus, KeyboardPressClicksTheSelectedOption) {
    options.reserve(2);
    Add("a"), Add("b");
    menu->EvTeclaAbajo();
    ListaMenus.EvPulsa();
    EXPECT_EQ(options[1].left, 1);
    EXPECT_EQ(options[0].left, 0);
}

// ---- the menu list ---------------------------------------------------------------------

TEST_F(Menus, ListFindsAndRemovesTheFirstOfAName) {
    CPxl3DMenu* second = ListaMenus.CrearMenu("M");
    EXPECT_EQ(ListaMenus.ObtenerMenu("M"), menu);
    EXPECT_TRUE(ListaMenus.ExisteMenu("M"));
    EXPECT_FALSE(ListaMenus.ExisteMenu("m")) << "names are compared exactly";
    ListaMenus.EliminarMenu("M");
    EXPECT_EQ(ListaMenus.ObtenerMenu("M"), second);
    EXPECT_EQ(ListaMenus.NumMenus(), 1);
    ListaMenus.EliminarMenu("absent");
    EXPECT_EQ(ListaMenus.NumMenus(), 1);
    // The first "M" was the fixture's menu, and it went with the removal.
    menu = nullptr;
}

// Counts what reaches a menu.
struct Probe : CPxl3DMenu {
    // The overrides do not call the base, so a probe counts an event and does nothing else with
    // it.
    int draws = 0, ups = 0, moves = 0, presses = 0;
    void Dibuja(CPxlDrawContext&) override { ++draws; }
    void EvTeclaArriba() override { ++ups; }
    void EvRatonMueve(const CPunto&) override { ++moves; }
    void EvPulsa() override { ++presses; }
};

TEST_F(Menus, ModalMenuAloneDrawsAndTakesArrowKeys) {
    // Clears out the fixture's menu, so that the three probes are the only menus in the list.
    ListaMenus.Destroy();
    auto* a = new Probe;
    auto* b = new Probe;
    auto* c = new Probe;
    for (Probe* p : {a, b, c}) {
        ListaMenus.AniadirMenu(p);
        p->PonVisible(true);
    }
    a->PonNombre("a");
    b->PonNombre("b");
    // "a" is shown but not activated, which makes "b" the first activated menu in list order. It
    // gets the press even while "c" is modal.
    b->PonActivado(true);
    c->PonActivado(true);
    EXPECT_EQ(ListaMenus.SacaModal(), nullptr);
    ListaMenus.PonModal(c);
    ListaMenus.Dibuja(ctx);
    ListaMenus.EvTeclaArriba();
    ListaMenus.EvRatonMueve(CPunto(1, 1));
    ListaMenus.EvPulsa();
    for (Probe* p : {a, b, c}) {
        EXPECT_EQ(p->draws, p == c);
        EXPECT_EQ(p->ups, p == c);
        EXPECT_EQ(p->moves, 1) << "the mouse reaches every menu";
        EXPECT_EQ(p->presses, p == b) << "the first activated menu";
    }
    // Removing the modal menu ends the modal state.
    c->PonNombre("c");
    ListaMenus.EliminarMenu("c");
    EXPECT_FALSE(ListaMenus.HayMenuModal());
    ListaMenus.Dibuja(ctx);
    // Neither drew while "c" was modal, so a count of 1 comes from this draw.
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 1);
    menu = nullptr;
}

TEST_F(Menus, ListDrawsNothingHiddenOrLetterboxedAndRestoresTheDevice) {
    options.reserve(1);
    Add("a");
    // The three settings are put where the list has to restore them: depth sorting on, filtering
    // 1, transparency off.
    recorder.EnableDepthSort();
    recorder.SetTextureFiltering(1);
    recorder.SetTransparency(false);
    ListaMenus.Dibuja(ctx);
    EXPECT_FALSE(recorder.plain.empty());
    EXPECT_TRUE(recorder.IsDepthSortEnabled());
    // The first 1 is this test's own call; the list then sets 0 for drawing and puts 1 back.
    EXPECT_EQ(recorder.filterings, (std::vector<int>{1, 0, 1})) << "unfiltered while drawing";
    EXPECT_FALSE(recorder.GetTransparency());
    recorder.Clear();
    ListaMenus.OcultarMenus(true);
    ListaMenus.Dibuja(ctx);
    EXPECT_TRUE(recorder.plain.empty());
    ListaMenus.OcultarMenus(false);
    TViewPort letterbox;
    recorder.GetViewport(&letterbox);
    // A viewport 60 rows shorter than the device's counts as letterboxed, and the list then draws
    // nothing.
    letterbox.height -= 60;
    recorder.viewport = letterbox;
    ListaMenus.Dibuja(ctx);
    EXPECT_TRUE(recorder.plain.empty());
    recorder.viewport.reset();
}

} // namespace
