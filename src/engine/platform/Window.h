// The game's window: an SDL2 window with an OpenGL ES 3.0 context, resizable, full screen on
// request, no vsync (the frame pacer keeps the rate). As an engine system it reads the window's
// events at the start of every frame: keys and the pointer go to Input, closing the window quits
// the engine, minimising and restoring pause and resume the application, focus changes reach
// every component. A headless run opens no window and registers none. The game has one window;
// open a second only after closing the first (GPU objects belong to the one live context).
#pragma once

#include "engine/EngineSystem.h"
#include "engine/platform/Screen.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Lane Racer";
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
    bool fullscreen = false;
    bool resizable = true;
};

class Window : public EngineSystem {
public:
    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current. On failure it returns false and error()
    // says what went wrong and what to try.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    int pixelWidth() const;
    int pixelHeight() const;
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);
    void SwapBuffers();

    void BeginFrame() override;
    // Handles one event as BeginFrame would (the events of the platform, or ones a test made).
    void HandleEvent(const SDL_Event& event);

    // The open window, or nothing in a headless run.
    static Window* Current();

private:
    void Fail(std::string message);
    void UpdateScreenSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool minimised_ = false;
    std::string error_;
};

}  // namespace engine
