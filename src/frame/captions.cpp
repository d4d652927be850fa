#include "frame/captions.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace Captions {

void apply(QWidget *window, const char *context, std::initializer_list<Caption> captions)
{
    for (const Caption &caption : captions) {
        QObject *target = *caption.objectName == '\0'
            ? window
            : window->findChild<QObject *>(QLatin1String(caption.objectName));
        Q_ASSERT_X(target, "Captions::apply", caption.objectName);
        if (target)
            target->setProperty(caption.property, QCoreApplication::translate(context, caption.source));
    }
}

} // namespace Captions
