#pragma once
#include <optional>
#include <vector>

#include "support/ForwardingDevice.h"

// The device plug-in behind a recorder of what the 3D engine submits: indexed
// draws with the texture and transparency in effect, plain draws and texture
// preloads. Tests may replace the view planes and the viewport, and refuse
// translucency.
class RecordingDevice3D : public CForwardingDevice {
public:
    using CForwardingDevice::CForwardingDevice;

    struct Indexed {
        TVertexBufferHandle buffer;
        int indexCount, start, count;
        TSurfHandle texture;
        bool transparency;
        int primitive;
        bool translucency;
    };
    struct Plain {
        uint32_t format;
        int vertexCount, indexCount, stride;
        TSurfHandle texture;
        int cullMode;
        std::vector<uint8_t> vertices;  // vertexCount records of `stride` bytes
    };

    bool DrawIndexedPrimitive(int primitive, TVertexBufferHandle buffer, const uint16_t* indices, int indexCount,
                              int startVertex, int vertexCount, int flags) override {
        indexed.push_back({buffer, indexCount, startVertex, vertexCount, inner->GetTexture(), inner->GetTransparency(),
                           primitive, inner->GetTranslucency()});
        return inner->DrawIndexedPrimitive(primitive, buffer, indices, indexCount, startVertex, vertexCount, flags);
    }
    bool DrawPrimitive(int primitive, uint32_t format, const void* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount, int stride) override {
        const auto* bytes = static_cast<const uint8_t*>(vertices);
        plain.push_back({format, vertexCount, indexCount, stride, inner->GetTexture(), inner->GetCullMode(),
                         std::vector<uint8_t>(bytes, bytes + size_t(vertexCount) * size_t(stride))});
        return inner->DrawPrimitive(primitive, format, vertices, vertexCount, indices, indexCount, stride);
    }
    bool PreloadTexture(TSurfHandle texture) override {
        preloads.push_back(texture);
        return inner->PreloadTexture(texture);
    }
    TEcuacionPlano* GetClipPlanes(int which) override {
        return planes ? planes->data() : inner->GetClipPlanes(which);
    }
    bool CanTranslucency() override { return translucent && inner->CanTranslucency(); }
    // The plug-in does not filter: the recorder keeps the settings itself.
    bool SetTextureFiltering(int filter) override {
        filterings.push_back(filter);
        return true;
    }
    int GetTextureFiltering() override { return filterings.empty() ? 0 : filterings.back(); }
    bool GetViewport(TViewPort* out) override {
        if (!viewport) return inner->GetViewport(out);
        *out = *viewport;
        return true;
    }

    void Clear() {
        indexed.clear();
        plain.clear();
        preloads.clear();
    }

    std::vector<Indexed> indexed;
    std::vector<Plain> plain;
    std::vector<TSurfHandle> preloads;
    std::optional<std::vector<TEcuacionPlano>> planes;
    std::optional<TViewPort> viewport;  // answered in place of the device's
    std::vector<int> filterings;
    bool translucent = true;
};
