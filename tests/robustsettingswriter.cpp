// Rewrites the settings file of its working folder until it is killed,
// alternating the two value sets of the killed-write test. It prints
// "writing" once its first write has reached the disk.

#include "robustvaluesets.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    RobustValueSets::apply(RobustValueSets::second());
    AppSettings::save();
    std::puts("writing");
    std::fflush(stdout);
    for (bool first = true;; first = !first) {
        RobustValueSets::apply(first ? RobustValueSets::first() : RobustValueSets::second());
        AppSettings::save();
    }
}
