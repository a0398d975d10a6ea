/*
 * Talks to the X server behind an SDL window, to read back what it really shows and to make it
 * lose that picture. Both functions first get the X handles from SDL, which throws on any other
 * display system, and both wait for the server with `XSync`, as Xlib otherwise only queues many
 * requests.
 */
#include "tests/support/display/ShownPixels.h"

#include <bit>
#include <cstdint>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/base/Error.h"

namespace pelor::test {
namespace {

struct XWindow {
  Display* display;
  ::Window window;
};

XWindow xWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct to know its layout, so it must be filled in before the
  // call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    throw Error("only a window on an X server can be read back");
  }
  return {info.info.x11.display, info.info.x11.window};
}

// Takes one colour out of a pixel by its mask: 0x123456 with mask 0x00FF00 gives 0x3400, shifted
// down by 8 to 0x34. The mask must not be zero.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

Bitmap shownPixels(SDL_Window* window, int width, int height) {
  const XWindow x = xWindowOf(window);
  // What was drawn over this connection must have reached the window before it is read.
  XSync(x.display, False);
  XImage* image = XGetImage(x.display, x.window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) throw Error("the X server gave no picture of the window");
  Bitmap pixels(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(image, column, row);
      pixels.setPixel(column, row,
                      {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                       channel(pixel, image->blue_mask), 255});
    }
  }
  XDestroyImage(image);
  return pixels;
}

void coverAndUncover(SDL_Window* window) {
  const XWindow x = xWindowOf(window);
  XWindowAttributes attributes;
  XGetWindowAttributes(x.display, x.window, &attributes);
  // A child of the root that the window manager, if any, leaves where it is put.
  XSetWindowAttributes unmanaged;
  // Keeps a window manager from moving, framing or delaying the cover.
  unmanaged.override_redirect = True;
  unmanaged.background_pixel = BlackPixel(x.display, DefaultScreen(x.display));
  ::Window child = 0;
  int left = 0;
  int top = 0;
  // The cover is placed in the root's coordinates, so the window's own corner (0, 0) is translated
  // into them.
  XTranslateCoordinates(x.display, x.window, attributes.root, 0, 0, &left, &top, &child);
  const ::Window cover =
      XCreateWindow(x.display, attributes.root, left, top, static_cast<unsigned>(attributes.width),
                    static_cast<unsigned>(attributes.height), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWBackPixel, &unmanaged);
  XMapRaised(x.display, cover);
  // Waits until the cover has been mapped before it is destroyed; the second wait returns once it
  // is gone.
  XSync(x.display, False);
  XDestroyWindow(x.display, cover);
  XSync(x.display, False);
}

}  // namespace pelor::test
