/*
 * Owns the SDL window and its OpenGL ES context, and translates SDL events into calls on Input,
 * Screen and Engine. Open acquires the video subsystem, the window and the context in that order,
 * and Close releases them in reverse. BeginFrame drains the event queue through HandleEvent, then
 * makes the input count in the current frame. A null window_ means closed. Events meant for the
 * engine are dropped when there is no current engine.
 */
#include "engine/platform/Window.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/GpuContext.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

Window* g_current = nullptr;

// Keys without a mapping become None, which Input drops.
Key KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SELECT: return Key::Enter;
        case SDLK_AC_BACK:
        case SDLK_BACKSPACE: return Key::Back;
        default: return Key::None;
    }
}

// Mouse positions are in window points; a high-density drawable has more pixels than points.
glm::vec2 PointsToPixels(SDL_Window* window, int x, int y) {
    int pointsWidth = 1;
    int pointsHeight = 1;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &pointsWidth, &pointsHeight);
    }
    // In a window 800 points wide with a drawable of 1600 pixels, x = 100 becomes 200. The floor
    // of 1 prevents a division by zero.
    return {
        static_cast<float>(x) * static_cast<float>(Screen::width()) / static_cast<float>(std::max(pointsWidth, 1)),
        static_cast<float>(y) * static_cast<float>(Screen::height()) / static_cast<float>(std::max(pointsHeight, 1))};
}

// Starts at 1 to skip None. Releasing a key that is not held raises no flag in Input, so there is
// no need to know which keys are down.
void ReleaseAllKeys() {
    for (int key = 1; key < static_cast<int>(Key::Count); ++key) {
        Input::ReleaseKey(static_cast<Key>(key));
    }
}

}  // namespace

Window::~Window() { Close(); }

Window* Window::Current() { return g_current; }

void Window::Fail(std::string message) {
    error_ = std::move(message);
    // message has been moved from, so the member is logged. It is passed as an argument, so braces
    // in SDL's text are not read as placeholders.
    Log::Info("{}", error_);
}

bool Window::Open(const WindowOptions& options) {
    // Reopening releases the old window and context first; otherwise their pointers would be
    // overwritten and lost.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(
            fmt::format("The window could not open: no video driver ({}). Run with a display, under "
                        "xvfb-run -a, with SDL_VIDEODRIVER=offscreen, or with --headless",
                        SDL_GetError()));
        return false;
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // With high density allowed, the drawable can have more pixels than the size asked for, so
    // pixel sizes are read back from SDL.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        // Covers the desktop at its current resolution, without a display mode change.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 1), std::max(options.height, 1), flags);
    if (window_ == nullptr) {
        // The message is built before the cleanup, because later SDL calls can replace the error
        // text.
        Fail(
            fmt::format("The window could not open ({}). Run with a display, under xvfb-run -a, with "
                        "SDL_VIDEODRIVER=offscreen, or with --headless",
                        SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        Fail(
            fmt::format("The window has no OpenGL ES 3.0 context ({}). Install the Mesa drivers "
                        "(libgl1-mesa-dri, libegl-mesa0, libgles2) or run with --headless",
                        SDL_GetError()));
        // A failure here undoes the earlier steps and nulls window_, so isOpen() stays false and
        // Close does not free the window again.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0);
    fullscreen_ = options.fullscreen;
    minimised_ = false;
    error_.clear();
    GpuContext::Begin();
    // The real drawable size may differ from the options, so Screen gets it before the first
    // frame.
    UpdateScreenSize();
    // Set at the end, so a failed Open never becomes the current window.
    g_current = this;
    Log::Info("Window {} x {} pixels, {}", pixelWidth(), pixelHeight(), SDL_GetCurrentVideoDriver());
    return true;
}

void Window::Close() {
    // Makes a repeated Close a no-op, such as the destructor's after an explicit one or the call
    // at the start of Open.
    if (window_ == nullptr) {
        return;
    }
    // GpuContext ends while the context still exists; OpenGL objects cannot be deleted through it
    // afterwards.
    GpuContext::End();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (g_current == this) {
        g_current = nullptr;
    }
}

int Window::pixelWidth() const {
    int width = 0;
    int height = 0;
    // Without a window the result is 0, which Screen::SetSize raises to 1.
    if (window_ != nullptr) {
        SDL_GL_GetDrawableSize(window_, &width, &height);
    }
    return width;
}

int Window::pixelHeight() const {
    int width = 0;
    int height = 0;
    if (window_ != nullptr) {
        SDL_GL_GetDrawableSize(window_, &width, &height);
    }
    return height;
}

void Window::SetFullscreen(bool fullscreen) {
    if (window_ == nullptr || fullscreen == fullscreen_) {
        return;
    }
    // SDL returns 0 on success. On failure fullscreen_ keeps the old mode, so the same request can
    // be tried again.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = fullscreen;
        UpdateScreenSize();
    }
}

void Window::SwapBuffers() {
    if (window_ != nullptr) {
        SDL_GL_SwapWindow(window_);
    }
}

void Window::UpdateScreenSize() { Screen::SetSize(pixelWidth(), pixelHeight()); }

void Window::BeginFrame() {
    if (window_ == nullptr) {
        return;
    }
    SDL_Event event;
    // The whole queue is read before the input is applied, so a press and release that came
    // together both count in this frame, in order.
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
    Input::ApplyPendingEvents();
}

void Window::HandleEvent(const SDL_Event& event) {
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    switch (event.type) {
        case SDL_QUIT:
            // This only asks the engine to quit; the window stays open until Close.
            if (engine != nullptr) {
                engine->Quit();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes the system send repeated key-down events; only the first one
            // counts.
            if (event.key.repeat == 0) {
                const Key key = KeyFor(event.key.keysym.sym);
                if (event.type == SDL_KEYDOWN) {
                    Input::PressKey(key);
                } else {
                    Input::ReleaseKey(key);
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const glm::vec2 pixel = PointsToPixels(window_, event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    Input::PressPointer(pixel);
                } else {
                    Input::ReleasePointer(pixel);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::MovePointer(PointsToPixels(window_, event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL gives finger positions as fractions of the window, so 0.25 on a screen 800
            // pixels wide is x = 200, with no conversion from points.
            const glm::vec2 pixel(event.tfinger.x * static_cast<float>(Screen::width()),
                                  event.tfinger.y * static_cast<float>(Screen::height()));
            if (event.type == SDL_FINGERDOWN) {
                Input::PressPointer(pixel);
            } else if (event.type == SDL_FINGERUP) {
                Input::ReleasePointer(pixel);
            } else {
                Input::MovePointer(pixel);
            }
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            // minimised_ is shared with the window's minimise event, so the application is paused
            // once even when both arrive.
            if (engine != nullptr && !minimised_) {
                minimised_ = true;
                engine->SendApplicationPause(true);
            }
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (engine != nullptr && minimised_) {
                minimised_ = false;
                engine->SendApplicationPause(false);
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (engine != nullptr) {
                        engine->Quit();
                    }
                    break;
                // Both can arrive for one resize; the second just stores the same size again.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: UpdateScreenSize(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (engine != nullptr && !minimised_) {
                        minimised_ = true;
                        engine->SendApplicationPause(true);
                    }
                    break;
                // A returning window may report several of these. The flag lets only the first one
                // resume, and a window shown without a pause before it sends nothing.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (engine != nullptr && minimised_) {
                        minimised_ = false;
                        engine->SendApplicationPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (engine != nullptr) {
                        engine->SendApplicationFocus(true);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys held while the focus leaves never report their release.
                    ReleaseAllKeys();
                    if (engine != nullptr) {
                        engine->SendApplicationFocus(false);
                    }
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace engine
