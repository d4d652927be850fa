#pragma once

#include <initializer_list>

class QWidget;

// The fixed texts of a window as a table: which child (by object name),
// which of its properties (text, title, accessibleName, toolTip, …) and the
// source text, marked with QT_TRANSLATE_NOOP for lupdate. Applied once when
// the window is built and again on every QEvent::LanguageChange, so the
// texts that are set and those retranslated cannot drift apart.
struct Caption
{
    const char *objectName; // empty: the window itself
    const char *property;
    const char *source;
};

namespace Captions {

// Sets every caption's property to its source text translated in context.
void apply(QWidget *window, const char *context, std::initializer_list<Caption> captions);

} // namespace Captions
