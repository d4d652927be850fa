#pragma once

#include <QFont>
#include <QObject>

class QAbstractButton;
class QLabel;

// Puts single Font Awesome glyphs on the title-bar labels and buttons.
// One instance per process, owned by the application object.
class IconHelper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(IconHelper)

public:
    static IconHelper *instance();

    void setGlyph(QLabel *label, QChar glyph, int pointSize);
    void setGlyph(QAbstractButton *button, QChar glyph, int pointSize);

    QString fontFamily() const { return iconFont.family(); }

private:
    explicit IconHelper(QObject *parent);

    QFont iconFont;
};

// The glyphs of the title bars, by their look in Font Awesome.
namespace Glyph {
inline constexpr QChar Close{0xF00D};
inline constexpr QChar Maximise{0xF096};
inline constexpr QChar Restore{0xF079};
inline constexpr QChar Minimise{0xF068};
inline constexpr QChar Menu{0xF0C9};
inline constexpr QChar Grid{0xF00A};
} // namespace Glyph
