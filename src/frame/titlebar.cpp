/*
 * Builds the row of widgets that serves as a window's title bar and gives them their spoken names
 * and tool tips. build() creates the widgets with empty names and ends by calling retranslate(),
 * which holds all the translated words, so the same call can be repeated after a change of
 * language. The struct holds plain pointers: Qt's parent chain under the window owns the widgets,
 * and copies of the struct refer to the same ones.
 */
#include "frame/titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The buttons show Font Awesome glyphs, which a screen reader cannot say:
// each is named by the word of its tool tip.
QPushButton *titleButton(QWidget *parent, const char *objectName, int minimumWidth, const QString &toolTip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    button->setMinimumWidth(minimumWidth);
    button->setCursor(Qt::ArrowCursor);
    // Clicking a title button leaves the keyboard focus on whatever widget of the window had it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

void nameButton(QPushButton *button, const QString &word)
{
    // The button's text is left alone because it holds the glyph.
    button->setToolTip(word);
    button->setAccessibleName(word);
}

} // namespace

TitleBar TitleBar::build(QWidget *window, Kind kind)
{
    const bool main = kind == Kind::MainWindow;
    TitleBar bar;

    bar.widget_title = new QWidget(window);
    bar.widget_title->setObjectName(QStringLiteral("widget_title"));
    bar.widget_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bar.widget_title->setMinimumSize(100, main ? 33 : 28);
    // Empty only until retranslate() runs at the end of build().
    bar.widget_title->setAccessibleName(QString());

    bar.horizontalLayout_2 = new QHBoxLayout(bar.widget_title);
    bar.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    bar.horizontalLayout_2->setSpacing(0);
    bar.horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    bar.lab_Ico = new QLabel(bar.widget_title);
    bar.lab_Ico->setObjectName(QStringLiteral("lab_Ico"));
    bar.lab_Ico->setMinimumWidth(main ? 30 : 31);
    bar.lab_Ico->setAlignment(Qt::AlignCenter);
    bar.lab_Ico->setAccessibleName(QString());
    bar.horizontalLayout_2->addWidget(bar.lab_Ico);

    bar.lab_Title = new QLabel(bar.widget_title);
    bar.lab_Title->setObjectName(QStringLiteral("lab_Title"));
    // The caption takes the spare width, which keeps the buttons together at the far end of the
    // bar.
    bar.lab_Title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar.lab_Title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar.horizontalLayout_2->addWidget(bar.lab_Title);

    bar.widget_menu = new QWidget(bar.widget_title);
    bar.widget_menu->setObjectName(QStringLiteral("widget_menu"));
    bar.widget_menu->setAccessibleName(QString());
    bar.horizontalLayout_2->addWidget(bar.widget_menu);

    bar.horizontalLayout = new QHBoxLayout(bar.widget_menu);
    bar.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    bar.horizontalLayout->setSpacing(0);
    bar.horizontalLayout->setContentsMargins(0, 0, 0, 0);

    // In a dialog these three pointers stay null, so code that is given a bar must test them
    // before use. The close button is added after them and is therefore last in the row for both
    // kinds.
    if (main) {
        bar.btnMenu = titleButton(bar.widget_menu, "btnMenu", 31, QString());
        bar.btnMenu_Min = titleButton(bar.widget_menu, "btnMenu_Min", 31, QString());
        bar.btnMenu_Max = titleButton(bar.widget_menu, "btnMenu_Max", 31, QString());
        bar.horizontalLayout->addWidget(bar.btnMenu);
        bar.horizontalLayout->addWidget(bar.btnMenu_Min);
        bar.horizontalLayout->addWidget(bar.btnMenu_Max);
    }
    bar.btnMenu_Close = titleButton(bar.widget_menu, "btnMenu_Close", 40, QString());
    bar.horizontalLayout->addWidget(bar.btnMenu_Close);

    // Has to come after all the widgets exist, since it writes to them without testing any but
    // btnMenu.
    bar.retranslate();
    return bar;
}

void TitleBar::retranslate() const
{
    widget_title->setAccessibleName(QObject::tr("标题栏"));
    lab_Ico->setAccessibleName(QObject::tr("程序图标"));
    widget_menu->setAccessibleName(QObject::tr("窗口按钮"));
    // The three are built together or not at all, so testing one answers for the others.
    if (btnMenu) {
        nameButton(btnMenu, QObject::tr("菜单"));
        nameButton(btnMenu_Min, QObject::tr("最小化"));
        nameButton(btnMenu_Max, QObject::tr("最大化"));
    }
    nameButton(btnMenu_Close, QObject::tr("关闭"));
}
