/*
 * Checks the layout and key handling of the alpha menu, a centred column of header, option rows
 * and footer, and then the progress bar and the edit box. The fixture describes the column with
 * size and texture records, Fill creates the menu from them and adds options, and Draw counts the
 * background quads submitted for a surface of a chosen height. The menu reads the records through
 * the pointers it was given, so a later change to a record shows in the next draw. Positions are
 * worked out while drawing, so tests draw before they read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "pxlkit/engine3d/MenuAlfa.h"
#include "pxlkit/engine3d/MenuWidgets.h"
#include "pxlkit/engine3d/Texture3D.h"

namespace {

// An alpha menu whose rows show one small picture: header 40, rows 30 and
// footer 40, all 200 wide, arrows 16 x 16.
class AlphaMenus : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        WritePicture("rows.bmp", 0x808080);
        texture = pxlTextureList.GetTexture("ROWS", "rows.bmp", 0xFFFFFFFF);
        // The region from 0 to 1 both ways takes in the whole picture.
        const CRegionFloat all(0, 0, 1, 1);
        header = InfoOpcionMenuAlfa(CSize(200, 40), all, texture);
        rows = InfoOpcionMenuAlfa(CSize(200, 30), all, texture);
        footer = InfoOpcionMenuAlfa(CSize(200, 40), all, texture);
        up = down = InfoOpcionMenuAlfa(CSize(16, 16), all, texture);
    }
    // The order matters: the menu goes before the options it refers to, then the texture is
    // released, and the device goes last.
    void TearDown() override {
        owned.reset();  // its rows hold buffers of the device
        options.clear();
        pxlTextureList.ReleaseTexture("ROWS");
        MenuTest::TearDown();
    }
    void Fill(int n) {
        menu.Create("Title", &header, &rows, &footer, &up, &down);
        menu.PonVisible(true);
        menu.PonActivado(true);
        // Sized once before the loop, because the menu is given references to the elements and a
        // later resize could move them.
        options.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            std::string name = "o";
            name += std::to_string(i);
            // The zero size does not matter for the layout: the rows record sets the height of a
            // row.
            options[size_t(i)].Create(name, "Row", CPunto(0, 0), CSize(0, 0));
            menu.Aniade(options[size_t(i)]);
        }
    }
    // The background quads a draw on a surface of the height submits.
    std::vector<RecordingDevice3D::Plain> Draw(int height) {
        CPxlDrawContext surface;
        EXPECT_TRUE(surface.Create(640, height, 16, 0, 0xFFFFFFFF));
        recorder.Clear();
        menu.Dibuja(surface);
        return recorder.plain;
    }

    CPxl3DTexture* texture = nullptr;
    InfoOpcionMenuAlfa header, rows, footer, up, down;
    std::vector<CPxl3DMenuOption> options;
    // Held by pointer so that TearDown can destroy the menu while the device still exists.
    std::unique_ptr<CPxl3DMenuAlfa> owned = std::make_unique<CPxl3DMenuAlfa>();
    // Bound once to the menu made above. A test that replaces owned must take a new reference.
    CPxl3DMenuAlfa& menu = *owned;
};

TEST_F(AlphaMenus, TallColumnShowsAWindowOfRowsThatFit) {
    Fill(20);
    // The full size counts all 20 rows, 40 + 600 + 40 = 680, although fewer are shown.
    EXPECT_EQ(menu.Tamanio(), CSize(200, 40 + 20 * 30 + 40));
    // At 480 there is room for (480 - 80) / 30 = 13 rows, but no more than 8 are shown. At 300,
    // 220 / 30 gives 7. The column is centred by its shown height: 40 + 8 * 30 + 40 = 320 leaves a
    // top of 80, and 290 leaves 5.
    const struct {
        int height, rows, top;
    } cases[] = {{480, 8, (480 - 320) / 2}, {300, 7, (300 - 290) / 2}};
    for (const auto& c : cases) {
        // Header, rows, footer and the down arrow: options follow the selected first.
        EXPECT_EQ(Draw(c.height).size(), size_t(c.rows + 3)) << c.height;
        EXPECT_EQ(menu.Posicion().y, c.top) << c.height;
        EXPECT_EQ(options[size_t(c.rows - 1)].Posicion().y, 40 + 30 * (c.rows - 1)) << c.height;
    }
    // Eight down: the selected option ends the window, with arrows both ways.
    for (int i = 0; i < 8; ++i) menu.EvTeclaAbajo();
    // Header, footer, 8 rows and both arrows make 12. The window now runs from option 1, at y =
    // 40, to option 8, at 40 + 210 = 250.
    EXPECT_EQ(Draw(480).size(), 12u);
    EXPECT_EQ(options[8].Posicion().y, 40 + 7 * 30);
    EXPECT_EQ(options[1].Posicion().y, 40);
}

TEST_F(AlphaMenus, ZeroRecordsGiveAnEmptyMenuAtTheCentre) {
    // This menu never gets a Create call, so it has no records to take sizes from.
    owned = std::make_unique<CPxl3DMenuAlfa>();
    CPxl3DMenuAlfa& plain = *owned;
    plain.PonVisible(true);
    plain.PonActivado(true);
    CPxl3DMenuOption o;
    plain.AniadeOpcion(o);
    // Without records the option is not taken in.
    EXPECT_EQ(plain.NumOpciones(), 0);
    plain.Dibuja(ctx);
    // A menu of size 0 is centred on the 640 x 480 surface at exactly half of each side.
    EXPECT_EQ(plain.Posicion().x, 320);
    EXPECT_EQ(plain.Posicion().y, 240);
    EXPECT_EQ(plain.Tamanio(), CSize(0, 0));
    EXPECT_TRUE(plain.QuieroPararJuego());
}

TEST_F(AlphaMenus, SurfaceShorterThanHeaderAndFooterShowsThemAlone) {
    Fill(3);
    // Header and footer need 400 of the 300 pixels, so the room for rows is negative. No row and
    // no arrow is drawn.
    header.tamanio.cy = footer.tamanio.cy = 200;
    EXPECT_EQ(Draw(300).size(), 2u);
    // With a row height of 0 the number of rows that fit cannot come from a division; the result
    // has to stay the same.
    rows.tamanio.cy = 0;
    EXPECT_EQ(Draw(300).size(), 2u);
}

TEST_F(AlphaMenus, KeysAndDisablingSkipDisabledOptions) {
    Fill(5);
    const auto selected = [&] { return menu.Seleccionada(); };
    menu.EvTeclaArriba();
    EXPECT_EQ(selected(), 0) << "up from the first stays";
    // With 1 and 2 disabled, down from 0 lands on 3.
    menu.DesactivaOpcion(1);
    menu.DesactivaOpcion(2);
    menu.EvTeclaAbajo();
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(options[3].Estado(), EstadoSeleccionado);
    menu.DesactivaOpcion(4);
    menu.EvTeclaAbajo();
    EXPECT_EQ(selected(), 0) << "only disabled options below: the search wraps";
    menu.DesactivaOpcion(0);
    EXPECT_EQ(selected(), 3) << "from the top the selection goes to the last enabled";
    EXPECT_EQ(menu.NumOpcionesActivadas(), 1);
    // Header, the row of option 3 and footer.
    EXPECT_EQ(Draw(480).size(), 3u) << "disabled options take no row";
    EXPECT_EQ(menu.Tamanio().cy, 40 + 30 + 40);
}

// ---- progress bar and edit box --------------------------------------------------------

TEST_F(AlphaMenus, BarFillsItsFractionPlusOnePixel) {
    CPxl3DBarraProgreso bar;
    // The qualified call is needed because the bar's own Create hides the option's. The two place
    // different things: the option in the menu, and the bar within the option.
    bar.CPxl3DMenuOption::Create("bar", "", CPunto(10, 20), CSize(120, 30));
    bar.Create(CPunto(5, 5), CSize(100, 10), 0, 1, 0.5f, 4, true);
    bar.DibujaPrimerPlano(ctx, CRectangulo(), CPunto(100, 200));
    ASSERT_EQ(recorder.plain.size(), 1u);
    const auto& d = recorder.plain[0];
    EXPECT_EQ(d.format, 26u);
    EXPECT_EQ(d.stride, 24);
    float x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        // The recorder keeps raw bytes. A vertex takes 24 of them and starts with x and y as
        // floats.
        std::memcpy(&x[i], d.vertices.data() + 24 * i, 4);
        std::memcpy(&y[i], d.vertices.data() + 24 * i + 4, 4);
    }
    // Drawing origin 100, option 10 and bar 5 add up to 115. The width is 0.5 * 100 plus one
    // pixel.
    EXPECT_EQ(x[0], 115.0f);
    EXPECT_EQ(x[1] - x[0], 51.0f);
    EXPECT_EQ(y[2] - y[0], 10.0f);
}

TEST_F(AlphaMenus, BarStepsStopAtTheEndsAndReadingClamps) {
    CPxl3DBarraProgreso bar;
    bar.Create(CPunto(0, 0), CSize(100, 10), 0, 1, 0, 4, true);
    // Four steps over the range 0 to 1 move 0.25 each, so the fourth reaches the end exactly.
    for (int i = 0; i < 4; ++i) bar.Avanza();
    EXPECT_EQ(bar.Valor(), 1.0f);
    bar.Avanza();
    EXPECT_EQ(bar.Valor(), 1.0f);
    for (int i = 0; i < 6; ++i) bar.Retrocede();
    EXPECT_EQ(bar.Valor(), 0.0f);
    bar.PonValor(2);
    bar.PonSaltos(0);
    bar.Avanza();  // no steps: no move
    EXPECT_EQ(bar.Valor(), 1.0f);
    EXPECT_EQ(bar.Valor(), 1.0f) << "the clamped value is stored";
}

TEST_F(AlphaMenus, BarWithoutRangeOrSizeDrawsEmptyWithoutEndlessSizing) {
    CPxl3DBarraProgreso bar;
    // The option's size is automatic as well, so the bar's size rests on the option's, which rests
    // on the text.
    bar.CPxl3DMenuOption::Create("bar", "A~", CPunto(0, 0), CSize(-1, -1));
    bar.Create(CPunto(2, 0), CSize(-1, -1), 1, 1, 1, 4, true);
    bar.DibujaPrimerPlano(ctx, CRectangulo(), CPunto(0, 0));
    // The bar takes the option's size less its own offset of (2, 0).
    EXPECT_EQ(bar.TamanioBarra(), CSize(FNT3D_DEFECTO.AnchoTexto("A~") + 4 - 2, kBlockHeight + 4));
    ASSERT_EQ(recorder.plain.size(), 1u);
    float left, right;
    std::memcpy(&left, recorder.plain[0].vertices.data(), 4);
    std::memcpy(&right, recorder.plain[0].vertices.data() + 24, 4);
    // A range from 1 to 1 has no fraction to fill, which leaves just the extra pixel.
    EXPECT_EQ(right - left, 1.0f);
}

TEST_F(AlphaMenus, EditBoxTakesItsCharactersUpToTheLimit) {
    CPxl3DMenu* m = ListaMenus.CrearMenu("edit");
    CPxl3DMOEditBox box;
    box.Create("box", "", CPunto(0, 0), CSize(100, 20));
    box.PonLimiteCaracteres(3);
    m->AniadeOpcion(box);
    m->EvChar(8);
    EXPECT_EQ(box.TextoOpcion(), " ") << "backspace on nothing still shows the space";
    // The rows build on one another: each starts from the text the row before left. The fourth
    // character is refused at the limit of 3. 0xF1, 0xE9 and '_' are accepted; 0xFC and '-' are
    // not.
    const struct {
        int ch;
        const char* shown;
    } steps[] = {{'a', "a "}, {'b', "ab "}, {'c', "abc "}, {'d', "abc "}, {8, "ab "}, {0xF1, "ab\xF1 "},
                 {8, "ab "}, {0xE9, "ab\xE9 "}, {8, "ab "}, {0xFC, "ab "}, {'-', "ab "}, {'_', "ab_ "}};
    for (const auto& s : steps) {
        m->EvChar(s.ch);
        EXPECT_EQ(box.TextoOpcion(), s.shown) << s.ch;
    }
    // The edited text comes without the space shown after it.
    EXPECT_EQ(box.TextoEditado(), "ab_");
    // The box is a local, so its menu must leave the list before the box goes out of scope.
    ListaMenus.EliminarMenu("edit");
}

} // namespace
