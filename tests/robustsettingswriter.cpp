// Rewrites the settings file of its working folder until it is killed,
// alternating the two value sets of the killed-write test. It writes as the
// program does, through the settings writer's thread. It prints "writing"
// once its first write has reached the disk.

#include "robustvaluesets.h"
#include "settings/settingswriter.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Settings first = RobustValueSets::settingsOf(RobustValueSets::first());
    const Settings second = RobustValueSets::settingsOf(RobustValueSets::second());
    SettingsWriter &writer = SettingsWriter::instance();
    writer.save(second);
    writer.flush();
    std::puts("writing");
    std::fflush(stdout);
    for (bool firstNext = true;; firstNext = !firstNext) {
        writer.save(firstNext ? first : second);
        writer.flush();
    }
}
