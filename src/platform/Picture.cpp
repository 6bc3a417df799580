/*
 * Draws SVG text into a picture's pixels and writes such pixels as PNG bytes, all in memory. SDL's
 * surfaces and streams are held by owners that free them, also when a failure throws.
 */
#include "platform/Picture.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace topsix::platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Stream StreamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        Fail("cannot write a picture");
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // No `close` is set on this stream, so `SDL_RWclose` cannot end it; the deleter frees the
    // structure alone, and `bytes` must outlive it.
    return {stream, [](SDL_RWops* self) { return SDL_FreeRW(self), 0; }};
}

} // namespace

Picture Picture::FromSvg(std::string_view svg, int width, int height) {
    const Stream source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const Surface drawn(source ? IMG_LoadSizedSVG_RW(source.get(), width, height) : nullptr, SDL_FreeSurface);
    if (!drawn)
        Fail("not an SVG picture");
    // The drawn size counts, since SDL_image works out a width or height that is given as 0.
    Picture picture(drawn->w, drawn->h);
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      picture.pixels.data(), drawn->w * sizeof(Pixel));
    return picture;
}

std::string Picture::ToPng() const {
    // The surface borrows the pixels and copies nothing; the cast is there because SDL asks for a
    // pointer that is not const.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), 0) != 0)
        Fail("cannot write a picture");
    return bytes;
}

} // namespace topsix::platform
