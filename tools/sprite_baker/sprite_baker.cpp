// Bakes one folder of SVG files into an atlas PNG and its index:
//   sprite_baker <collection folder> <output folder>
// Sprites are numbered in file-name order. SVG user units are pixels; 100 of them make one world
// unit. An optional pivots.txt in the folder holds lines "<sprite> <x> <y>" (0..1 from the bottom-left).
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "patch_edges.h"

namespace fs = std::filesystem;

namespace {

constexpr double kSvgUnitsPerWorldUnit = 100.0;
constexpr double kBakeScale = 1.0;  // atlas pixels per SVG unit
constexpr int kPadding = 2;
// Neighbouring patches share the padding between them, so each spreads its edges over half of it.
constexpr int kEdgeBorder = kPadding / 2;
constexpr int kMaxAtlasWidth = 2048;

struct Entry {
    std::string name;
    RsvgHandle* handle = nullptr;
    double svgWidth = 0, svgHeight = 0;
    int width = 0, height = 0;
    int x = 0, y = 0;
    double pivotX = 0.5, pivotY = 0.5;
};

std::map<std::string, std::pair<double, double>> ReadPivots(const fs::path& file) {
    std::map<std::string, std::pair<double, double>> pivots;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        double x, y;
        if (fields >> name >> x >> y) pivots[name] = {x, y};
    }
    return pivots;
}

// Shelves, tallest first; returns the atlas size.
std::pair<int, int> Pack(std::vector<Entry*>& entries) {
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        return a->height != b->height ? a->height > b->height : a->name < b->name;
    });
    int widest = 0;
    long area = 0;
    for (const Entry* e : entries) {
        widest = std::max(widest, e->width + 2 * kPadding);
        area += static_cast<long>(e->width + kPadding) * (e->height + kPadding);
    }
    const int limit = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(area)) * 1.3), widest, std::max(widest, kMaxAtlasWidth));
    int x = kPadding, y = kPadding, shelf = 0, width = 0;
    for (Entry* e : entries) {
        if (x + e->width + kPadding > limit) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        e->x = x;
        e->y = y;
        x += e->width + kPadding;
        shelf = std::max(shelf, e->height);
        width = std::max(width, x);
    }
    return {std::max(width, 1), std::max(y + shelf + kPadding, 1)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sprite_baker <collection folder> <output folder>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path output = argv[2];
    const std::string collection = folder.filename().string();

    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().extension() == ".svg") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "sprite_baker: no SVG files in " << folder << "\n";
        return 1;
    }
    const auto pivots = ReadPivots(folder / "pivots.txt");

    std::vector<Entry> entries(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        Entry& e = entries[i];
        e.name = files[i].stem().string();
        GError* error = nullptr;
        e.handle = rsvg_handle_new_from_file(files[i].c_str(), &error);
        if (!e.handle) {
            std::cerr << "sprite_baker: " << files[i] << ": " << (error ? error->message : "unreadable") << "\n";
            return 1;
        }
        if (!rsvg_handle_get_intrinsic_size_in_pixels(e.handle, &e.svgWidth, &e.svgHeight)) {
            RsvgRectangle ink{}, logical{};
            rsvg_handle_get_geometry_for_layer(e.handle, nullptr, nullptr, &ink, &logical, nullptr);
            e.svgWidth = logical.width;
            e.svgHeight = logical.height;
        }
        e.width = std::max(1, static_cast<int>(std::ceil(e.svgWidth * kBakeScale)));
        e.height = std::max(1, static_cast<int>(std::ceil(e.svgHeight * kBakeScale)));
        if (auto it = pivots.find(e.name); it != pivots.end()) std::tie(e.pivotX, e.pivotY) = it->second;
    }

    std::vector<Entry*> order;
    for (Entry& e : entries) order.push_back(&e);
    const auto [atlasWidth, atlasHeight] = Pack(order);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlasWidth, atlasHeight);
    cairo_t* cr = cairo_create(surface);
    for (Entry& e : entries) {
        RsvgRectangle viewport{static_cast<double>(e.x), static_cast<double>(e.y), static_cast<double>(e.width),
                               static_cast<double>(e.height)};
        GError* error = nullptr;
        // Each drawing is clipped to its own patch: what it puts outside its canvas stays out of its
        // neighbours, and its translucent groups and clip paths are only placed right inside a clip.
        cairo_save(cr);
        cairo_rectangle(cr, viewport.x, viewport.y, viewport.width, viewport.height);
        cairo_clip(cr);
        const bool drawn = rsvg_handle_render_document(e.handle, cr, &viewport, &error);
        cairo_restore(cr);
        if (!drawn) {
            std::cerr << "sprite_baker: cannot draw " << e.name << ": " << (error ? error->message : "?") << "\n";
            return 1;
        }
        g_object_unref(e.handle);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / static_cast<int>(sizeof(std::uint32_t));
    for (const Entry& e : entries)
        sprite_baker::ExtrudePatchEdges(pixels, stride, atlasWidth, atlasHeight, {e.x, e.y, e.width, e.height},
                                        kEdgeBorder);
    cairo_surface_mark_dirty(surface);

    fs::create_directories(output);
    const fs::path png = output / (collection + ".png");
    if (cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "sprite_baker: cannot write " << png << "\n";
        return 1;
    }
    cairo_surface_destroy(surface);

    std::ofstream index(output / (collection + ".txt"));
    index << "atlas " << collection << ".png " << atlasWidth << ' ' << atlasHeight << ' '
          << kSvgUnitsPerWorldUnit * kBakeScale << '\n';
    for (const Entry& e : entries)
        index << "sprite " << e.name << ' ' << e.x << ' ' << e.y << ' ' << e.width << ' ' << e.height << ' '
              << e.pivotX << ' ' << e.pivotY << ' ' << e.svgWidth / kSvgUnitsPerWorldUnit << ' '
              << e.svgHeight / kSvgUnitsPerWorldUnit << '\n';
    return index ? 0 : 1;
}
