#include "tools/PictureCompiler.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <unordered_map>

#include "platform/base/BitmapInfo.h"
#include "platform/base/ByteOrder.h"

namespace {

std::string CString(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

}   // namespace

QImage CPictureCompiler::Render(const QByteArray& svg, int width, int height, std::string* error)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        if (error)
            *error = "not a picture the SVG renderer reads";
        return QImage();
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(QRgb(0xFF000000u | kBackground)));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

QImage CPictureCompiler::RenderElement(const QByteArray& svg, const char* elementId, int size, std::string* error)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || !renderer.elementExists(elementId)) {
        if (error)
            *error = renderer.isValid() ? std::string("no element \"") + elementId + "\" in the picture"
                                        : "not a picture the SVG renderer reads";
        return QImage();
    }
    // The renderer fits an element to the rectangle it is given, so the
    // rectangle is the element's place in the whole picture, scaled.
    const QRectF view = renderer.viewBoxF();
    const QRectF bounds = renderer.transformForElement(elementId).mapRect(renderer.boundsOnElement(elementId));
    const qreal sx = size / view.width();
    const qreal sy = size / view.height();
    const QRectF target((bounds.x() - view.x()) * sx, (bounds.y() - view.y()) * sy, bounds.width() * sx,
                        bounds.height() * sy);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, elementId, target);
    painter.end();
    return image;
}

std::vector<BYTE> CPictureCompiler::Quantize(const QImage& image) const
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<BYTE> indexes(static_cast<std::size_t>(rgb.width()) * rgb.height());
    std::unordered_map<unsigned, BYTE> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const unsigned c = row[x] & 0xFFFFFFu;
            auto it = nearest.find(c);
            if (it == nearest.end())
                it = nearest.emplace(c, static_cast<BYTE>(m_palette.Nearest(c))).first;
            indexes[static_cast<std::size_t>(y) * rgb.width() + x] = it->second;
        }
    }
    return indexes;
}

std::vector<BYTE> CPictureCompiler::PackDib(int width, int height, const std::vector<BYTE>& indexes) const
{
    const std::size_t stride = static_cast<std::size_t>((width + 3) & ~3);
    const std::size_t imageSize = stride * static_cast<std::size_t>(height);
    const std::size_t tableOffset = sizeof(BITMAPINFOHEADER);
    const std::size_t bitsOffset = tableOffset + 4 * CPicturePalette::kSize;
    std::vector<BYTE> out(bitsOffset + imageSize, 0);
    PutLittleEndian<DWORD>(&out[0], sizeof(BITMAPINFOHEADER));
    PutLittleEndian<DWORD>(&out[4], static_cast<unsigned long>(width));
    PutLittleEndian<DWORD>(&out[8], static_cast<unsigned long>(height));
    PutLittleEndian<WORD>(&out[12], 1);
    PutLittleEndian<WORD>(&out[14], 8);
    PutLittleEndian<DWORD>(&out[16], BI_RGB);
    PutLittleEndian<DWORD>(&out[20], imageSize);
    PutLittleEndian<DWORD>(&out[32], CPicturePalette::kSize);
    RGBQUAD table[CPicturePalette::kSize];
    m_palette.FillColorTable(table);
    for (int i = 0; i < CPicturePalette::kSize; ++i) {
        BYTE* e = out.data() + tableOffset + 4 * static_cast<std::size_t>(i);
        e[0] = table[i].rgbBlue;
        e[1] = table[i].rgbGreen;
        e[2] = table[i].rgbRed;
        e[3] = 0;
    }
    for (int y = 0; y < height; ++y) {
        // The bottom row first.
        const BYTE* src = indexes.data() + static_cast<std::size_t>(height - 1 - y) * width;
        std::copy(src, src + width, out.begin() + static_cast<std::ptrdiff_t>(bitsOffset + y * stride));
    }
    return out;
}

std::vector<BYTE> CPictureCompiler::BmpFile(const std::vector<BYTE>& dib)
{
    constexpr std::size_t kFileHeader = sizeof(BITMAPFILEHEADER);
    std::vector<BYTE> out(kFileHeader + dib.size(), 0);
    PutLittleEndian<WORD>(&out[0], BITMAP_FILE_TYPE);
    PutLittleEndian<DWORD>(&out[2], out.size());
    // The pixels follow the header and the colour table.
    std::size_t colors = 0;
    if (dib.size() >= sizeof(BITMAPINFOHEADER)) {
        const unsigned long used = dib[32] | dib[33] << 8 | dib[34] << 16 | static_cast<unsigned long>(dib[35]) << 24;
        const unsigned bitCount = dib[14] | dib[15] << 8;
        colors = used ? used : (bitCount <= 8 ? 1u << bitCount : 0u);
    }
    PutLittleEndian<DWORD>(&out[10], kFileHeader + sizeof(BITMAPINFOHEADER) + 4 * colors);
    std::copy(dib.begin(), dib.end(), out.begin() + kFileHeader);
    return out;
}

bool CPictureCompiler::Compile(const CPictureList& list, std::vector<Picture>* pictures, std::string* error) const
{
    pictures->clear();
    for (const CPictureList::Entry& e : list.Entries()) {
        const std::string path = list.ResolvePath(e);
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = "cannot read " + path;
            return false;
        }
        std::string message;
        const QImage image = Render(file.readAll(), e.width, e.height, &message);
        if (image.isNull()) {
            if (error)
                *error = path + ": " + message;
            return false;
        }
        pictures->push_back(Picture{e, PackDib(e.width, e.height, Quantize(image))});
    }
    return true;
}

std::string CPictureCompiler::GenerateSource(const std::string& name, const std::string& headerName,
                                             const std::vector<Picture>& pictures)
{
    std::string out;
    out += "// The " + name + " pictures, compiled from their SVG artwork by vxpic. Do not edit.\n";
    out += "#include \"" + headerName + "\"\n\n";
    out += "#include \"platform/base/BitmapResources.h\"\n\n";
    out += "namespace {\n\n";
    char buffer[16];
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        out += "// " + std::to_string(p.entry.id) + (p.entry.name.empty() ? "" : " " + p.entry.name) + ": " +
               p.entry.svgPath + ", " + std::to_string(p.entry.width) + " x " + std::to_string(p.entry.height) + "\n";
        out += "const BYTE kPicture" + std::to_string(i) + "[] = {";
        for (std::size_t b = 0; b < p.dib.size(); ++b) {
            if (b % 16 == 0)
                out += "\n   ";
            std::snprintf(buffer, sizeof buffer, " 0x%02X,", p.dib[b]);
            out += buffer;
        }
        out += "\n};\n\n";
    }
    out += "const BitmapResource kPictures[] = {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        const std::string array = "kPicture" + std::to_string(i);
        out += "    {" + std::to_string(p.entry.id) + ", " +
               (p.entry.name.empty() ? "nullptr" : CString(p.entry.name)) + ", " + array + ", sizeof " + array + "},\n";
    }
    if (pictures.empty())
        out += "    {0, nullptr, nullptr, 0},\n";
    out += "};\n\n}  // namespace\n\n";
    out += "void Register" + name + "Pictures()\n{\n";
    out += "    CBitmapResources::Register(kPictures, " + std::to_string(pictures.size()) + ");\n}\n";
    return out;
}

std::string CPictureCompiler::GenerateHeader(const std::string& name)
{
    std::string out;
    out += "#pragma once\n";
    out += "// The " + name + " pictures, compiled by vxpic. Do not edit.\n\n";
    out += "// Registers the pictures as bitmap resources (FindBitmapResource).\n";
    out += "void Register" + name + "Pictures();\n";
    return out;
}
