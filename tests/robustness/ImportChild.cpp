// Runs one import in a process of its own, for the faults that need one: another user's rights, or a
// kill halfway. Usage: robustness_importchild FORM DATABASE [--wait-at-listing]
// Prints "descriptors BEFORE AFTER", then "imported LABELS" or "failure NUMBER" and the description.
// With --wait-at-listing it prints "listing" at the first label, inside the transaction after every
// insert, and waits there until its standard input closes.
#include "FaultCheck.h"
#include "FormImport.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    const QString form = QString::fromLocal8Bit(argv[1]);
    const QString database = QString::fromLocal8Bit(argv[2]);
    const bool waitAtListing = argc > 3 && qstrcmp(argv[3], "--wait-at-listing") == 0;
    bool listing = false;
    const int before = OpenDescriptorCount();
    int labels = 0;
    QString failure;
    try {
        ImportFormFile(form, database, [&](const QString&) {
            ++labels;
            if (waitAtListing && !listing) {
                listing = true;
                std::fputs("listing\n", stdout);
                std::fflush(stdout);
                while (std::fgetc(stdin) != EOF) {
                }
            }
        });
    } catch (const Failure& caught) {
        failure = QStringLiteral("failure %1\n%2").arg(caught.number()).arg(caught.description());
    }
    std::printf("descriptors %d %d\n", before, OpenDescriptorCount());
    if (failure.isEmpty())
        std::printf("imported %d\n", labels);
    else
        std::printf("%s\n", failure.toUtf8().constData());
    return 0;
}
