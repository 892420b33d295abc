// Writes the suite icon's pictures as arrays of ARGB pixels (not premultiplied, as the window
// system takes them) in a C++ source, so that a program's start decodes no image file and loads
// no image plugin to show its icon.
// Usage: icon_pixels OUT.cpp IN.png...
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp IN.png...\n", argv[0]);
        return 2;
    }
    QString arrays, table;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "%s: not a picture\n", argv[i]);
            return 1;
        }
        arrays += QStringLiteral("const quint32 picture%1[] = {").arg(i);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                arrays += x % 8 ? QStringLiteral(" ") : QStringLiteral("\n    ");
                arrays += QStringLiteral("0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
            }
        }
        arrays += QStringLiteral("\n};\n");
        table += QStringLiteral("    {%1, %2, picture%3},\n").arg(image.width()).arg(image.height()).arg(i);
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    QTextStream s(&out);
    s << "// Made by icon_pixels from the suite icon's PNG files; not edited by hand.\n"
      << "#include \"app/icon_pixels.h\"\n\nnamespace rt {\nnamespace {\n"
      << arrays << "} // namespace\n\nconst IconPicture iconPictures[] = {\n"
      << table << "};\n"
      << "const int iconPictureCount = " << (argc - 2) << ";\n} // namespace rt\n";
    return 0;
}
