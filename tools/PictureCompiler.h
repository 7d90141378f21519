#pragma once
// CPictureCompiler: turns the SVG artwork of a picture list into 8-bit
// device-independent bitmaps with the set's palette, and those into .bmp
// files and a C++ source that registers them as bitmap resources.
//
// Rendering needs a QGuiApplication (fonts); the rest does not.
#include <QImage>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "tools/PictureList.h"
#include "tools/PicturePalette.h"

class CPictureCompiler {
public:
    struct Picture {
        CPictureList::Entry entry;
        std::vector<BYTE> dib;   // packed: header, colour table, pixels
    };

    // Where an SVG leaves the picture transparent it shows this colour:
    // the grey face of buttons and screens.
    static constexpr unsigned kBackground = 0xC0C0C0;

    explicit CPictureCompiler(const CPicturePalette& palette) : m_palette(palette) {}

    // The SVG drawn to fill width x height over the background colour;
    // a null image with a message when it cannot be read.
    static QImage Render(const QByteArray& svg, int width, int height, std::string* error);
    // One element of the SVG (a group by its id), drawn where it lies in
    // the picture scaled to size x size, on a transparent ground: the
    // program's icon for the desktop, without the button face behind it.
    static QImage RenderElement(const QByteArray& svg, const char* elementId, int size, std::string* error);

    // One palette index a pixel, rows top-down.
    std::vector<BYTE> Quantize(const QImage& image) const;
    // A packed DIB of the indexes (rows top-down, width x height): a
    // 40-byte header (bottom-up rows, 8 bits, BI_RGB, the image size filled
    // in, 256 colours used, no resolution), the palette as its colour
    // table, the rows bottom-up, each padded with zeros to 4 bytes.
    std::vector<BYTE> PackDib(int width, int height, const std::vector<BYTE>& indexes) const;
    // The .bmp file of a packed DIB: the 14-byte file header in front.
    static std::vector<BYTE> BmpFile(const std::vector<BYTE>& dib);

    // Every picture of the list, rendered, reduced and packed; false with
    // a message at the first picture that fails.
    bool Compile(const CPictureList& list, std::vector<Picture>* pictures, std::string* error) const;

    // The source that defines the pictures and Register<name>Pictures(),
    // which includes headerName; the header that declares the function.
    static std::string GenerateSource(const std::string& name, const std::string& headerName,
                                      const std::vector<Picture>& pictures);
    static std::string GenerateHeader(const std::string& name);

private:
    const CPicturePalette& m_palette;
};
