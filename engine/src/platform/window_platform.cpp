// The desktop window: SDL events into the engine's input and application notices, frames to the screen.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/imgui_pass.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_keys.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_world.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_collection.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// The longest sleeps between idle frames: about 30 a second while the picture changes, 5 while still.
constexpr int kIdleChangingMs = 33;
constexpr int kIdleStillMs = 200;
// Desktops scale the icon down from this for their panels and switchers.
constexpr int kIconSize = 128;

// SDL hands the address to the desktop's opener (xdg-open) as one argument, never through a shell.
bool OpenWithDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open \"{}\": {}", url, SDL_GetError());
    return false;
}

// Owns the window, the renderer and the SDL subsystems opened by CreateWindowPlatform, and gives
// them all back in its destructor. A frame runs BeginFrame (events and settings), Render, then
// EndFrame (pacing). The application's fullscreen, vsync and keepScreenOn fields are requests; the
// matching members here remember what was last applied, and BeginFrame acts on a difference.
class WindowPlatform final : public EngineSystem {
public:
    WindowPlatform(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, bool vsync)
        : engine_(engine), window_(window), renderer_(renderer), backend_(CreateSdlRenderBackend(renderer)), vsync_(vsync) {
        // Read back from the window, so the first BeginFrame finds nothing to change.
        fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        engine_.application().fullscreen = fullscreen_;
        engine_.application().vsync = vsync_;
        Engine::Get().render().SetBackend(backend_.get());
        engine_.application().headless = false;
        engine_.application().urlOpener = OpenWithDesktop;
        // Gives the application a valid size before the first frame begins.
        UpdateScreenSize();
        lastFrame_ = SDL_GetPerformanceCounter();
        // The hook holds a bare this, so the destructor has to clear it.
        Engine::Get().render().overPass = [this] { DrawDevOverlay(); };
    }

    ~WindowPlatform() override {
        // Unregisters the backend just when it is still this one; a later replacement stays.
        if (Engine::Get().render().backend() == backend_.get()) Engine::Get().render().SetBackend(nullptr);
        engine_.application().urlOpener = nullptr;
        Engine::Get().render().overPass = nullptr;
        // Whatever uses the renderer goes before it, the renderer before its window, and the pads
        // are closed before the controller subsystem quits.
        imgui_.reset();
        backend_.reset();
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
        SDL_EnableScreenSaver();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    void BeginFrame() override {
        Input& input = engine_.input();
        // Fingers that lifted last frame are gone; the rest hold still until they move.
        std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
        // A touch therefore shows Began for one frame; events handled below may then turn it to
        // Moved or Ended.
        for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

        SDL_Event e;
        if (engine_.application().idle()) {
            // Idle: sleep until the player acts or the next look is due; a changing picture (an
            // animated pause panel) is looked at more often than a still one.
            const RenderWorld& render = Engine::Get().render();
            const int wait = render.lastFramePresented() ? kIdleChangingMs : kIdleStillMs;
            // The wait takes one event off the queue, so it is handled here and the loop below
            // drains the rest.
            if (SDL_WaitEventTimeout(&e, wait)) Handle(e, input);
        }
        while (SDL_PollEvent(&e)) Handle(e, input);
        input.SetTouches(touches_);
        // Runs after the events, so a resize among them counts for this frame's drawing. Positions
        // converted while handling them used the size from the previous update.
        UpdateScreenSize();

        Application& app = engine_.application();
        if (app.keepScreenOn != screenSaverOff_) {
            screenSaverOff_ = app.keepScreenOn;
            screenSaverOff_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        // F11 and Alt+Return go through ApplyFullscreen while events are handled, which sets both
        // flags, so they do not trigger a second switch here.
        if (app.fullscreen != fullscreen_) ApplyFullscreen(app.fullscreen);
        if (app.vsync != vsync_) {
            // Stored before the attempt: if the driver refuses, the warning appears once and not
            // on every frame.
            vsync_ = app.vsync;
            if (SDL_RenderSetVSync(renderer_, vsync_ ? 1 : 0) != 0) Log::Warning("cannot switch vsync: {}", SDL_GetError());
        }
    }

    void Render() override { Engine::Get().render().DrawFrame(); }

    void EndFrame() override {
        // Vsync paces most displays; the limiter holds the target where it does not.
        const int target = engine_.time().targetFrameRate;
        // Zero or less means no limit. lastFrame_ then stays old, so the first frame after a limit
        // is set finds its time used up and does not sleep.
        if (target <= 0) return;
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 frameTicks = frequency / static_cast<Uint64>(target);
        const Uint64 now = SDL_GetPerformanceCounter();
        const Uint64 elapsed = now - lastFrame_;
        if (elapsed < frameTicks) {
            // With a counter of 1,000,000,000 ticks a second and a target of 60, a frame has
            // 16,666,666 ticks. If 10,000,000 have passed, 6 ms remain.
            const Uint32 ms = static_cast<Uint32>((frameTicks - elapsed) * 1000 / frequency);
            // SDL_Delay may oversleep, so it is asked for a millisecond less; in the example, 5
            // ms.
            if (ms > 1) SDL_Delay(ms - 1);
        }
        // Taken after the sleep, so each frame is timed from the end of the one before and a late
        // frame is not made up by shorter ones.
        lastFrame_ = SDL_GetPerformanceCounter();
    }

private:
    // The developer windows, once the game has some to draw.
    void DrawDevOverlay() {
        const DevOverlay& overlay = engine_.render().devOverlay();
        if (!overlay.draw) return;
        if (!imgui_) imgui_ = std::make_unique<ImGuiPass>(renderer_, window_, engine_.render().fonts().Default());
        // With a window, ImGuiPass gets size and time from ImGui's SDL backend; these arguments
        // would matter without one.
        imgui_->Draw(overlay, engine_.application().screenWidth, engine_.application().screenHeight,
                     engine_.time().unscaledDeltaTime);
    }

    void UpdateScreenSize() {
        int w = 0, h = 0;
        // The renderer's output is measured in pixels and the window in points. On a high-density
        // screen 2560 pixels over 1280 points gives a pixelScale_ of 2. The published size is kept
        // at 1 or more, so dividing by it cannot meet zero.
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        engine_.application().screenWidth = std::max(1, w);
        engine_.application().screenHeight = std::max(1, h);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        pixelScale_ = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
    }

    // Window coordinates (y down, points) to screen pixels (y up).
    Vec2 ToScreen(float x, float y) const {
        // With a height of 1440 pixels and a scale of 2, y = 100 points from the top becomes 1440
        // - 200 = 1240 from the bottom.
        const float h = static_cast<float>(engine_.application().screenHeight);
        return {x * pixelScale_, h - y * pixelScale_};
    }

    // Follows the window's focus. Releases that happen while another window has the focus may not
    // arrive here, so held input is let go on pausing and the touch list is emptied both ways.
    // Losing focus and being minimized can both report the same change, so the application hears
    // of it once.
    void SetPaused(bool paused, Input& input) {
        if (paused) input.ReleaseAll();
        touches_.clear();
        if (engine_.application().isPaused() != paused) engine_.application().SetPaused(paused);
    }

    // The one place that switches modes. It updates the member and the application's field
    // together, so BeginFrame sees them agree. The desktop kind of fullscreen keeps the desktop's
    // resolution instead of changing the display mode.
    void ApplyFullscreen(bool full) {
        fullscreen_ = full;
        engine_.application().fullscreen = full;
        SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Remembered for the next start.
        Preferences().SetInt(kFullscreenPreferenceKey, full ? 1 : 0);
    }

    // SDL numbers the middle button before the right one, so subtracting one would swap them.
    // Buttons beyond these three give -1.
    static int MouseButton(Uint8 sdlButton) {
        switch (sdlButton) {
            case SDL_BUTTON_LEFT: return 0;
            case SDL_BUTTON_RIGHT: return 1;
            case SDL_BUTTON_MIDDLE: return 2;
            default: return -1;
        }
    }

    void Handle(const SDL_Event& e, Input& input) {
        // The developer windows get the first look, and an event they claim goes no further.
        // Checking draw matters: once the overlay is hidden no new ImGui frame runs, and its old
        // capture flags would keep swallowing input. Window, quit and pad events are not among
        // those Take claims.
        if (imgui_ && engine_.render().devOverlay().draw && imgui_->Take(e)) return;
        switch (e.type) {
            case SDL_QUIT: engine_.application().Quit(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, input); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        // Resumes first, then asks for a fresh picture, since the window's
                        // contents may have been lost in the meantime.
                        SetPaused(false, input);
                        Engine::Get().render().Redraw();
                        break;
                    case SDL_WINDOWEVENT_CLOSE: engine_.application().Quit(); break;
                    // What was on screen may be gone; an idle frame is drawn again.
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: Engine::Get().render().Redraw(); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                // Repeats are skipped, or holding F11 would flip the mode back and forth. The
                // press that switches is kept from the game's input, though the key's release
                // still arrives there.
                if (down && !e.key.repeat &&
                    (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                     ((e.key.keysym.mod & KMOD_ALT) && e.key.keysym.scancode == SDL_SCANCODE_RETURN))) {
                    ApplyFullscreen(!fullscreen_);
                    break;
                }
                // Keys without an engine name still count as a press of something, once per hold;
                // their release is not reported.
                if (Key k = KeyFromScancode(e.key.keysym.scancode); k != Key::None) input.SetKey(k, down);
                else if (down && !e.key.repeat) input.PressUnnamed();
                break;
            }
            case SDL_MOUSEMOTION:
                // SDL also imitates a mouse from touches. Those copies are dropped, as the finger
                // events already carry the touch.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.SetMousePosition(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // real touches arrive as fingers
                // The position is set before the button, so the click lands where it happened even
                // if no motion event came first.
                input.SetMousePosition(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                input.SetMouseButton(MouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(e.tfinger, e.type); break;
            case SDL_CONTROLLERDEVICEADDED:
                // Also sent at start for every pad already plugged in.
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                    // For this event, which is a device index; the later pad events carry an
                    // instance id instead. The map is keyed by instance id so that they can find
                    // the pad.
                    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = {pad, 0};
                    input.SetPadConnected(true);
                    Log::Info("gamepad connected: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                    // A pad pulled out with a button held lets go of it, or the focus would run on.
                    for (Uint8 b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
                        if ((it->second.held >> b) & 1u) OnPadButton(it->second, b, false, input);
                    SDL_GameControllerClose(it->second.controller);
                    pads_.erase(it);
                    // A removed pad sends no further axis events, so a stick that was tilted has
                    // to be centred here.
                    input.SetGamepadAxis(Axis::Horizontal, 0);
                    input.SetGamepadAxis(Axis::Vertical, 0);
                    input.SetPadConnected(false);
                    Log::Info("gamepad lost");
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto it = pads_.find(e.cbutton.which); it != pads_.end())
                    OnPadButton(it->second, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                // Scales to about -1 to 1. Values under 0.2 count as rest: 6000 gives 0.18 and
                // becomes 0, while 16384 gives 0.5 and passes unchanged. The dead zone is not
                // stretched out, so the output starts at 0.2.
                const float v = static_cast<float>(e.caxis.value) / 32767.0f;
                const float dead = std::abs(v) < 0.2f ? 0.0f : v;
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) input.SetGamepadAxis(Axis::Horizontal, dead);
                // SDL's stick grows downward, so the sign is turned to make up positive.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) input.SetGamepadAxis(Axis::Vertical, -dead);
                break;
            }
            default: break;
        }
    }

    struct Pad {
        SDL_GameController* controller = nullptr;
        // Kept up to date by OnPadButton, so that removing the pad can release exactly what was
        // down.
        std::uint32_t held = 0;  // a bit per SDL button
    };

    void OnPadButton(Pad& pad, Uint8 button, bool down, Input& input) {
        // Shifting a 32-bit value by 32 or more is undefined, so such a number is ignored.
        if (button >= 32) return;
        const std::uint32_t bit = 1u << button;
        // Button 3 has the bit 8: with button 0 already down, held goes from 1 to 9, and back to 1
        // on release.
        pad.held = down ? pad.held | bit : pad.held & ~bit;
        if (engine::PadButton b = PadButtonOf(button); b != engine::PadButton::None) input.SetPadButton(b, down);
        else if (down) input.PressUnnamed();
    }

    static engine::PadButton PadButtonOf(Uint8 button) {
        using P = engine::PadButton;
        switch (button) {
            case SDL_CONTROLLER_BUTTON_A: return P::A;
            case SDL_CONTROLLER_BUTTON_B: return P::B;
            case SDL_CONTROLLER_BUTTON_X: return P::X;
            case SDL_CONTROLLER_BUTTON_Y: return P::Y;
            case SDL_CONTROLLER_BUTTON_BACK: return P::Back;
            case SDL_CONTROLLER_BUTTON_GUIDE: return P::Guide;
            case SDL_CONTROLLER_BUTTON_START: return P::Start;
            case SDL_CONTROLLER_BUTTON_LEFTSTICK: return P::LeftStick;
            case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return P::RightStick;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return P::LeftShoulder;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return P::RightShoulder;
            case SDL_CONTROLLER_BUTTON_DPAD_UP: return P::DpadUp;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return P::DpadDown;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return P::DpadLeft;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return P::DpadRight;
            // Buttons without an engine name end here; OnPadButton then reports their press as
            // unnamed.
            default: return P::None;
        }
    }

    void HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
        const float w = static_cast<float>(engine_.application().screenWidth);
        const float h = static_cast<float>(engine_.application().screenHeight);
        const int id = static_cast<int>(f.fingerId);
        // SDL gives finger positions as fractions of the window with y down, so no pixel scale is
        // needed: (0.25, 0.25) on 1280 by 720 becomes (320, 540).
        const Vec2 position{f.x * w, (1.0f - f.y) * h};
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (type == SDL_FINGERDOWN) {
            if (it == touches_.end()) touches_.push_back({id, position, TouchPhase::Began});
            return;
        }
        // The finger may have been forgotten when SetPaused emptied the list; its later moves and
        // lift are then ignored.
        if (it == touches_.end()) return;
        it->position = position;
        // A finger that lands and moves within one frame stays Began, so its start is not lost; a
        // lift replaces whatever phase it had.
        if (type == SDL_FINGERUP)
            it->phase = TouchPhase::Ended;
        else if (it->phase != TouchPhase::Began)
            it->phase = TouchPhase::Moved;
    }

    Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<ImGuiPass> imgui_;
    // Carried across frames: events edit it, and BeginFrame passes it to the input once they are
    // all handled.
    std::vector<Touch> touches_;
    std::map<SDL_JoystickID, Pad> pads_;
    float pixelScale_ = 1.0f;
    bool screenSaverOff_ = false;
    bool fullscreen_ = false;
    bool vsync_ = true;
    // Performance counter reading from the constructor or the last limited EndFrame.
    Uint64 lastFrame_ = 0;
};

// The sprite scaled into a square with transparent margins, as the window's icon; without the
// sprite the desktop's default stays, with one warning.
void SetIcon(SDL_Window* window, const std::string& collectionName, const std::string& spriteName) {
    // No collection named means no icon is wanted, so there is no warning either.
    if (collectionName.empty()) return;
    const SpriteCollection* collection = Engine::Get().render().spriteCollections().Find(collectionName);
    const int index = collection ? collection->IndexOf(spriteName) : -1;
    const Sprite* sprite = collection ? collection->Get(index) : nullptr;
    SDL_Surface* loaded = sprite ? IMG_Load(collection->atlasPath().c_str()) : nullptr;
    SDL_Surface* atlas = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // Each step yields null when the one before failed, so testing icon alone covers the whole
    // chain, sprite included.
    SDL_Surface* icon = atlas ? SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (icon && sprite->width > 0 && sprite->height > 0) {
        SDL_FillRect(icon, nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));
        // Copies colour and alpha as they are. Blending onto the transparent square would darken
        // half-transparent edges.
        SDL_SetSurfaceBlendMode(atlas, SDL_BLENDMODE_NONE);
        // Fits the longer side: a 64 by 32 sprite is scaled by 2 to 128 by 64 and placed at (0,
        // 32).
        const float scale = static_cast<float>(kIconSize) / static_cast<float>(std::max(sprite->width, sprite->height));
        // A very thin sprite could round to nothing: 300 by 1 gives a height of 0.43, which is
        // raised to 1.
        const int w = std::max(1, static_cast<int>(std::lround(sprite->width * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(sprite->height * scale)));
        SDL_Rect from{sprite->x, sprite->y, sprite->width, sprite->height};
        SDL_Rect to{(kIconSize - w) / 2, (kIconSize - h) / 2, w, h};
        SDL_BlitScaled(atlas, &from, icon, &to);
        SDL_SetWindowIcon(window, icon);
    } else {
        Log::Warning("no window icon: the sprite \"{}/{}\" cannot be read", collectionName, spriteName);
    }
    // SDL keeps its own copy of the icon, and freeing a null surface does nothing, so both
    // outcomes can share this cleanup.
    SDL_FreeSurface(icon);
    SDL_FreeSurface(atlas);
    SDL_FreeSurface(loaded);
}

}  // namespace

// Returns null on failure, after logging the cause and undoing what was opened so far. On success
// the WindowPlatform takes over the window, the renderer and the subsystems.
std::unique_ptr<EngineSystem> CreateWindowPlatform(Engine& engine, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error("cannot open a display: {}", SDL_GetError());
        return nullptr;
    }
    // Mappings for pads SDL does not know, before the pads already plugged in are opened.
    for (const std::filesystem::path& file : options.padMappings) {
        std::error_code ec;
        // A missing mappings file is normal and is passed over quietly; a file that exists but
        // cannot be read gets a warning.
        if (!std::filesystem::exists(file, ec)) continue;
        const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
        if (added < 0) Log::Warning("cannot read the gamepad mappings \"{}\": {}", file.string(), SDL_GetError());
        else Log::Info("{} gamepad mappings from \"{}\"", added, file.string());
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // An explicit choice is saved first and then read back on the next line, so it also holds for
    // later starts. With neither a choice nor a saved value, the game opens in a window.
    if (options.fullscreen) Preferences().SetInt(kFullscreenPreferenceKey, *options.fullscreen ? 1 : 0);
    if (Preferences().GetInt(kFullscreenPreferenceKey, 0) != 0) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        Log::Error("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SetIcon(window, options.iconCollection, options.iconSprite);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Without a working accelerated driver the game still runs, drawn in software.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("cannot make a renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    return std::make_unique<WindowPlatform>(engine, window, renderer, options.vsync);
}

}  // namespace engine
