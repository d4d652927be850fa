#pragma once

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The title bar every window draws for itself: icon glyph, caption and the
// window buttons. The skins find its widgets by their object names.
struct TitleBar
{
    enum class Kind {
        MainWindow, // menu, minimise, maximise and close buttons; 33 px high
        Dialog,     // close button only; 28 px high
    };

    QWidget *widget_title = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lab_Ico = nullptr;
    QLabel *lab_Title = nullptr;
    QWidget *widget_menu = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *btnMenu = nullptr;
    QPushButton *btnMenu_Min = nullptr;
    QPushButton *btnMenu_Max = nullptr;
    QPushButton *btnMenu_Close = nullptr;

    // Builds the widgets as children of window; the caller puts widget_title
    // at the top of the window's layout.
    static TitleBar build(QWidget *window, Kind kind);
    // Names the buttons for screen readers in the language in force.
    void retranslate() const;
};
