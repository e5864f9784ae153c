/*
 * Draws ImGui developer windows through an SDL renderer. The constructor makes the ImGui context
 * and uploads the font atlas as a texture; after that each Draw opens an ImGui frame, runs the
 * overlay's callback and hands the finished draw lists to RenderDrawData. With a window, SDL
 * events pass through Take, and ImGui's SDL backend supplies size and time. Without one, Draw
 * fills these in from its arguments and no events are taken.
 */
#include "engine/platform/imgui_pass.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <system_error>

namespace engine {
namespace {

// The windows' text; the large face serves big buttons (ImGui's font 1).
constexpr float kFontPixels = 17.0f;
constexpr float kLargeFontPixels = 34.0f;

// Button releases are left out on purpose of the capture: a button pressed in the game and let go
// over a developer window still reaches the game as released.
bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEWHEEL;
}

// SDL_KEYUP is absent for the same reason, so a held key cannot stick.
bool IsKeyboardEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_TEXTINPUT; }

}  // namespace

ImGuiPass::ImGuiPass(SDL_Renderer* renderer, SDL_Window* window, const std::filesystem::path& font)
    : renderer_(renderer), window_(window) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the developer windows' layout is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Keys reach the windows through the window's backend only; an offscreen picture has none, and
    // keyboard navigation without the backend's key map stops ImGui on an assertion.
    if (window_) io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().FrameRounding = 4;
    std::error_code error;
    // The overload with an error code reports failure instead of throwing; an unreadable path then
    // falls back to the built-in font.
    if (!font.empty() && std::filesystem::exists(font, error)) {
        // This range covers basic Latin as well as Cyrillic. Both branches add the normal face
        // first and the large one second, because ImGui numbers fonts in the order they are added.
        const ImWchar* ranges = io.Fonts->GetGlyphRangesCyrillic();
        io.Fonts->AddFontFromFileTTF(font.string().c_str(), kFontPixels, nullptr, ranges);
        io.Fonts->AddFontFromFileTTF(font.string().c_str(), kLargeFontPixels, nullptr, ranges);
    } else {
        io.Fonts->AddFontDefault();
        ImFontConfig large;
        large.SizePixels = kLargeFontPixels;
        io.Fonts->AddFontDefault(&large);
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Builds the atlas, so every font must be added before this. The pixels belong to the atlas
    // and are not freed here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (fontTexture_) {
        // The pitch is in bytes: four per RGBA pixel.
        SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
    } else {
        Log::Warning("developer windows without text: {}", SDL_GetError());
    }
    io.Fonts->SetTexID(fontTexture_);
    if (window_) ImGui_ImplSDL2_InitForSDLRenderer(window_);
}

// The backend shuts down while its context still exists. The font texture belongs to the renderer,
// so the owner must destroy this pass before the renderer.
ImGuiPass::~ImGuiPass() {
    if (window_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

// ImGui sees the event even when the result is false. True means the caller should keep it from
// the game. The capture flags are worked out in NewFrame, so they reflect the last frame drawn.
bool ImGuiPass::Take(const SDL_Event& event) {
    if (!window_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return (io.WantCaptureMouse && IsPointerEvent(event.type)) ||
           (io.WantCaptureKeyboard && IsKeyboardEvent(event.type));
}

void ImGuiPass::Draw(const DevOverlay& overlay, int width, int height, float deltaTime) {
    ImGuiIO& io = ImGui::GetIO();
    if (window_) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
        io.DisplayFramebufferScale = ImVec2(1, 1);
        // ImGui asserts on a zero time step after its first frame, so a standstill counts as a
        // sixtieth of a second.
        io.DeltaTime = deltaTime > 0 ? deltaTime : 1.0f / 60.0f;
    }
    ImGui::NewFrame();
    overlay.draw();
    ImGui::Render();
    RenderDrawData(*ImGui::GetDrawData());
}

void ImGuiPass::RenderDrawData(const ImDrawData& data) {
    if (data.CmdListsCount == 0) return;
    float oldScaleX = 1, oldScaleY = 1;
    SDL_RenderGetScale(renderer_, &oldScaleX, &oldScaleY);
    // ImGui lays out in window points; the renderer may have more pixels (high-density screens).
    SDL_RenderSetScale(renderer_, data.FramebufferScale.x, data.FramebufferScale.y);
    const ImVec2 origin = data.DisplayPos;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value, not a function, and must not
                // be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const ImVec4& c = cmd.ClipRect;
            if (c.z <= c.x || c.w <= c.y) continue;
            // ClipRect holds two corners while SDL wants a corner and a size: (10, 20, 110, 70)
            // with origin 0 becomes x 10, y 20, 100 wide, 50 high.
            const SDL_Rect clip{static_cast<int>(c.x - origin.x), static_cast<int>(c.y - origin.y),
                                static_cast<int>(c.z - c.x), static_cast<int>(c.w - c.y)};
            SDL_RenderSetClipRect(renderer_, &clip);
            // The command's indices count from VtxOffset, so the vertex pointer is moved and the
            // vertex count below shrinks by the same amount.
            const ImDrawVert* first = vertices + cmd.VtxOffset;
            // ImGui's packed colour is R, G, B, A in memory, as SDL_Color is.
            SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  &first->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert),
                                  &first->uv.x, sizeof(ImDrawVert),
                                  list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // The renderer is shared with the game's own drawing, so the clip is lifted and the earlier
    // scale put back.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, oldScaleX, oldScaleY);
}

}  // namespace engine
