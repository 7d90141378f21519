// vxpic: compiles a picture list's SVG artwork into 8-bit bitmaps.
//
//   vxpic --name <Name> --list <list> --source <out.cpp> --header <out.h>
//         [--palette <palette file>] [--bmp-dir <folder>]
//   vxpic --svg <file> --element <id> --size <pixels> --png <out.png>
//
// Writes the C++ source that defines the pictures and
// Register<Name>Pictures(), the header that declares it, and with
// --bmp-dir one .bmp file a picture (named after the picture's name, or
// its number when it has none). The second form writes one element of an
// SVG as a square PNG with transparency (the program's icon for the
// desktop). Fonts come from Qt's offscreen platform, so no display is
// needed.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/PictureCompiler.h"
#include "tools/PictureList.h"
#include "tools/PicturePalette.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: vxpic --name <Name> --list <list> --source <out.cpp> --header <out.h>\n"
                         "             [--palette <file>] [--bmp-dir <folder>]\n"
                         "       vxpic --svg <file> --element <id> --size <pixels> --png <out.png>\n");
    return 2;
}

bool WriteFile(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool WriteText(const std::string& path, const std::string& text) { return WriteFile(path, text.data(), text.size()); }

}   // namespace

int main(int argc, char** argv)
{
    std::string name, listPath, sourcePath, headerPath, palettePath, bmpDir;
    std::string svgPath, elementId, sizeText, pngPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (arg == "--name")
            name = value;
        else if (arg == "--list")
            listPath = value;
        else if (arg == "--source")
            sourcePath = value;
        else if (arg == "--header")
            headerPath = value;
        else if (arg == "--palette")
            palettePath = value;
        else if (arg == "--bmp-dir")
            bmpDir = value;
        else if (arg == "--svg")
            svgPath = value;
        else if (arg == "--element")
            elementId = value;
        else if (arg == "--size")
            sizeText = value;
        else if (arg == "--png")
            pngPath = value;
        else
            return Usage();
    }
    const bool element = !pngPath.empty();
    if (element ? svgPath.empty() || elementId.empty() || sizeText.empty()
                : name.empty() || listPath.empty() || sourcePath.empty() || headerPath.empty())
        return Usage();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    if (element) {
        const int size = std::atoi(sizeText.c_str());
        QFile svg(QString::fromStdString(svgPath));
        if (size <= 0)
            return Usage();
        if (!svg.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "vxpic: cannot read %s\n", svgPath.c_str());
            return 1;
        }
        std::string error;
        const QImage image = CPictureCompiler::RenderElement(svg.readAll(), elementId.c_str(), size, &error);
        if (image.isNull()) {
            std::fprintf(stderr, "vxpic: %s: %s\n", svgPath.c_str(), error.c_str());
            return 1;
        }
        if (!image.save(QString::fromStdString(pngPath), "PNG")) {
            std::fprintf(stderr, "vxpic: cannot write %s\n", pngPath.c_str());
            return 1;
        }
        return 0;
    }

    std::string error;
    CPicturePalette palette;
    if (!palettePath.empty() && !palette.Load(palettePath, &error)) {
        std::fprintf(stderr, "vxpic: %s\n", error.c_str());
        return 1;
    }
    CPictureList list;
    if (!list.Load(listPath, &error)) {
        std::fprintf(stderr, "vxpic: %s\n", error.c_str());
        return 1;
    }
    CPictureCompiler compiler(palette);
    std::vector<CPictureCompiler::Picture> pictures;
    if (!compiler.Compile(list, &pictures, &error)) {
        std::fprintf(stderr, "vxpic: %s\n", error.c_str());
        return 1;
    }

    const auto slash = headerPath.rfind('/');
    const std::string headerName = slash == std::string::npos ? headerPath : headerPath.substr(slash + 1);
    if (!WriteText(sourcePath, CPictureCompiler::GenerateSource(name, headerName, pictures)) ||
        !WriteText(headerPath, CPictureCompiler::GenerateHeader(name))) {
        std::fprintf(stderr, "vxpic: cannot write %s\n", sourcePath.c_str());
        return 1;
    }
    if (!bmpDir.empty()) {
        QDir().mkpath(QString::fromStdString(bmpDir));
        for (const auto& p : pictures) {
            const std::string file =
                bmpDir + "/" + (p.entry.name.empty() ? std::to_string(p.entry.id) : p.entry.name) + ".bmp";
            const std::vector<BYTE> bytes = CPictureCompiler::BmpFile(p.dib);
            if (!WriteFile(file, bytes.data(), bytes.size())) {
                std::fprintf(stderr, "vxpic: cannot write %s\n", file.c_str());
                return 1;
            }
        }
    }
    return 0;
}
