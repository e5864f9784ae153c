// Draws one SVG into a square PNG of a given size, with the same librsvg the sprites are baked with:
//   icon_render <svg> <size> <png>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: icon_render <svg> <size> <png>\n";
        return 2;
    }
    const int size = std::stoi(argv[2]);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(argv[1], &error);
    if (!handle) {
        std::cerr << "icon_render: " << argv[1] << ": " << (error ? error->message : "unreadable") << "\n";
        return 1;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        std::cerr << "icon_render: cannot draw " << argv[1] << ": " << (error ? error->message : "?") << "\n";
        return 1;
    }
    const bool written = cairo_surface_write_to_png(surface, argv[3]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) std::cerr << "icon_render: cannot write " << argv[3] << "\n";
    return written ? 0 : 1;
}
