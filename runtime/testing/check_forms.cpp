// Reads and checks form descriptions; prints the first fault of each and fails if any has one.
#include "forms/form_description.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int faults = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            rt::loadFormDescription(QString::fromLocal8Bit(argv[i]));
            std::printf("ok %s\n", argv[i]);
        } catch (const rt::DescriptionError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
