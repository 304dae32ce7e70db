// Draws one 3D frame of the sample world headless and writes it as a picture:
// the sample BSP map with its glows, the sample model with its shadow and
// the sample player mesh on its skeleton with its face piece and shadow,
// seen from the map's first camera record, with an alpha menu of 3D texts
// over it, at 640 x 480 in 5-6-5.
//   scene3d [--world DIR] [--frames N] output.bmp
// Without --world the sample model and map are written into a fresh folder
// first. --frames draws the frame N times and prints the time of one.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/DisplayModes.h"
#include "platform/FileSystem.h"
#include "platform/headless/Headless.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/BspModel.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/Esqueleto.h"
#include "pxlkit/engine3d/Font3D.h"
#include "pxlkit/engine3d/MenuAlfa.h"
#include "pxlkit/engine3d/MenuList.h"
#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/PieceAnimation.h"
#include "pxlkit/engine3d/SkinnedMesh.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/BspWorld.h"
#include "tools/world/Fonts.h"
#include "tools/world/Models3D.h"
#include "tools/world/Skeletons.h"
#include "tools/world/SkinnedMeshes.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
// The light falls from the far left: a metre of height throws the shadow
// this far along x and y.
constexpr float kShadowX = 0.6f, kShadowY = 0.35f;

// The menu's font and the bands of its rows' picture (square, as the device
// wants its textures): header, rows and footer, top to bottom. Black is the
// colour key: the option rows are clear, so the scene shows between the
// texts.
constexpr const char* kMenuFont = "helneb14";
constexpr int kSheet = 64, kBand = 16;
constexpr uint32_t kBandColours[] = {0x203A78, 0x000000, 0x18264A};
constexpr const char* kOptions[] = {"Kick off", "Replay", "Line-ups", "Leave the ground"};
constexpr int kOptionCount = static_cast<int>(std::size(kOptions));

// An alpha menu at the centre of the frame: a title over the model's head,
// four options around it (the second selected) and a footer under its feet.
class SceneMenu {
public:
    SceneMenu() {
        // Depth code 16: 5-6-5.
        rows_.Create(kSheet, kSheet, 16, 0, 0, nullptr, TUsoTextura{});
        rows_.FillRect(CRectangulo(0, 0, kSheet, kSheet), CColor(0));
        for (int i = 0; i < 3; ++i)
            rows_.FillRect(CRectangulo(0, kBand * i, kSheet, kBand * (i + 1)), CColor(kBandColours[i]));
        const auto band = [](int i) {
            return CRegionFloat(0, float(kBand * i + 4) / kSheet, 1, float(kBand * i + 12) / kSheet);
        };
        DEF_ARRIBA = InfoOpcionMenuAlfa(CSize(260, 28), band(0), &rows_);
        DEF_MEDIO = InfoOpcionMenuAlfa(CSize(260, 36), band(1), &rows_);
        DEF_ABAJO = InfoOpcionMenuAlfa(CSize(260, 12), band(2), &rows_);
        FNT3D_DEFECTO.Create(kMenuFont);
        auto* menu = new CPxl3DMenuAlfa;
        ListaMenus.AniadirMenu(menu);
        menu->PonNombre("scene");
        menu->Create("Friendly match", &DEF_ARRIBA, &DEF_MEDIO, &DEF_ABAJO, &DEF_FLARR, &DEF_FLABA);
        for (int i = 0; i < kOptionCount; ++i) {
            options_[i].Create(kOptions[i], kOptions[i], CPunto(0, 0), CSize(0, 0));
            menu->Aniade(options_[i]);
        }
        menu->PonVisible(true);
        menu->PonActivado(true);
        menu->EvTeclaAbajo();
    }
    ~SceneMenu() {
        ListaMenus.Destroy();
        FNT3D_DEFECTO.Destroy();
        DEF_ARRIBA = DEF_MEDIO = DEF_ABAJO = InfoOpcionMenuAlfa();
    }

private:
    CPxl3DTexture rows_;
    CPxl3DMenuOption options_[kOptionCount];
};

// The sample player: the skeleton held in a pose of its wave, the mesh
// (centimetres) scaled to metres beside the model, turned towards the
// camera, its head drawn by the face piece with the mouth open.
class ScenePlayer {
public:
    bool Load() {
        if (!skeleton.Create(world::kSkeletonFile, 2, 2, 2) || !mesh.Create(world::mesh::kSampleMesh, true))
            return false;
        const world::SamplePose pose = world::WaveFrame(3);
        for (int i = 0; i < skeleton.GetNumNodos(); ++i) {
            SInfo* p = CEsqueleto::Poses(skeleton.GetHueso(i));
            p[0] = p[1] = p[2] = pose[size_t(i)];
        }
        mesh.Esqueleto(&skeleton);
        mesh.Posicion(kAt);
        mesh.Orientacion(ANGLE(), ANGLE(), ANGLE(2.0f));
        mesh.Escalado(0.01f, 0.01f, 0.01f);
        mesh.PonCaja(80, 40, 190);
        mesh.NivelDetalleSombra(1);
        mesh.ConfiguraSombra(0, 0.5f);
        for (const char* texture : {world::mesh::kBodyTexture, world::mesh::kHeadTexture}) {
            mesh.SeleccionaSubmodelo(texture == world::mesh::kBodyTexture ? world::mesh::kBodySubmodel
                                                                          : world::mesh::kHeadSubmodel);
            mesh.PonTexturaSubmodelo(texture);
        }
        face.Create(world::mesh::kSamplePiece);
        face.PonMallaBaseActual(1);
        face.PonFrameActual(2);
        mesh.SustituyePieza(face);
        return face.Creada();
    }

    void Draw(CDevice* device) {
        mesh.Visible(device);
        mesh.CapturaTransformHuesos();
        mesh.ModificaMallaSombra(kAt - kLightFrom, device, 0);
        mesh.DibujaSombra(device);
        mesh.Dibuja(device);
    }

private:
    static inline const C3DPoint kAt{0.3f, 1.3f, 0};
    // The light 10 m up, placed so that it throws the player's shadow as the model's.
    static inline const C3DPoint kLightFrom{10 * kShadowX, 10 * kShadowY, -10};

    CEsqueleto skeleton;
    CPxl3DMallaElastica mesh;
    CPxl3DAnimacionPieza face;
};

int Usage() {
    std::fprintf(stderr, "usage: scene3d [--world DIR] [--frames N] output.bmp\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string worldDir, output;
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--world") == 0 && i + 1 < argc) {
            worldDir = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
            if (frames < 1) return Usage();
        } else if (argv[i][0] == '-' || !output.empty()) {
            return Usage();
        } else {
            output = argv[i];
        }
    }
    if (output.empty()) return Usage();
    output = std::filesystem::absolute(output).string();

    std::error_code ec;
    if (worldDir.empty()) {
        worldDir = (std::filesystem::temp_directory_path(ec) / ("scene3d." + std::to_string(getpid()))).string();
        std::filesystem::create_directories(worldDir, ec);
        std::filesystem::create_directories(std::filesystem::path(worldDir) / "WinFonts", ec);
        if (ec || !plat::SetCurrentDirectory(worldDir.c_str()) || !world::WriteSample3D() ||
            !world::bsp::WriteSampleBsp() || !world::WriteFont(".", kMenuFont) || !world::WriteSampleSkeletons() ||
            !world::mesh::WriteSampleMeshes()) {
            std::fprintf(stderr, "scene3d: could not write the sample world into %s\n", worldDir.c_str());
            return 1;
        }
    } else if (!plat::SetCurrentDirectory(worldDir.c_str())) {
        std::fprintf(stderr, "scene3d: no folder %s\n", worldDir.c_str());
        return 1;
    }

    CPxlFile::InitFiles();
    PxlSetDepth(16);
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    window.present = &target;
    CPxl_API::hostWindow = &window;
    CPxl_API api;
    CDevice* device = api.Load("blitvane.dll", true) ? api.GetDevice(0) : nullptr;
    TModeInfo mode;
    mode.pixel = plat::kPixel565;
    mode.width = kWidth;
    mode.height = kHeight;
    if (!device || !device->SetMode(&mode)) {
        std::fprintf(stderr, "scene3d: the device plug-in does not start headless at 640 x 480 in 5-6-5\n");
        return 1;
    }
    gDeviceActual = device;

    int result = 0;
    {
        CPxl_BspModelo map;
        CPxl3DModel model;
        if (!map.Create(world::bsp::kSampleMap, true) || map.NumeroDatosCamara() == 0) {
            std::fprintf(stderr, "scene3d: no map with camera records in %s\n", world::bsp::kSampleMap);
            return 1;
        }
        model.Create(world::kSampleModel);
        ScenePlayer player;
        if (!player.Load()) {
            std::fprintf(stderr, "scene3d: no sample player in %s\n", world::mesh::kSampleMesh);
            return 1;
        }
        CPxlDrawContext ctx;
        ctx.CreateBackBuffer();
        CPxl3DCamera camera;
        camera.SetPath(&map);
        camera.Tick(0);
        const SceneMenu menu;

        const auto drawFrame = [&] {
            ctx.BeginScene(camera);
            map.Draw(camera.Position());
            model.DrawShadow(ctx, kShadowX, kShadowY, 0ul);
            // The shadow pass leaves translucency on; the model is solid.
            ctx.SetTranslucency(false);
            model.Draw(ctx);
            player.Draw(device);
            ctx.EndScene();
        };
        drawFrame();
        if (frames > 0) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) drawFrame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::printf("frame: %.2f ms (%d frames)\n", ms / frames, frames);
        }
        if (!ctx.SaveBMP(output.c_str())) {
            std::fprintf(stderr, "scene3d: could not write %s\n", output.c_str());
            result = 1;
        }
    }
    pxlTextureList.RemoveAll();
    gDeviceActual = nullptr;
    api.Destroy();
    CPxl_API::hostWindow = nullptr;
    CPxlFile::EndFiles();
    return result;
}
