#pragma once

#include "frame/framelessdialog.h"
#include "record/recordtypes.h"

#include <QVector>

#include <memory>

class KeyDetailsPanel;
class QPrinter;
class RadicalMapView;
struct Split;
struct RadicalMapWindowForm;

// "字根表": the radicals of the library on the keyboard, tinted by the
// library's groups or coloured by the learner's record. It stays open beside
// the practice window and leaves it the keyboard until the user activates
// the map.
class RadicalMapWindow final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(RadicalMapWindow)

public:
    explicit RadicalMapWindow(QWidget *parent = nullptr);
    ~RadicalMapWindow() override;

    // Reads the library from disk again on every call.
    void showLibrary(const QString &libraryRoot, const QString &libraryName);
    void setStatistics(const QVector<RadicalStats> &stats);
    // The key of item and its radical; empty text highlights nothing.
    // Either an item or a code is highlighted: each call clears the other.
    void setHighlightedItem(const QString &item);
    // The keys of code, each numbered where it comes in the code ("rqyy"
    // puts 1 on R, 2 on Q, 3 4 on Y); empty text highlights nothing.
    void setHighlightedCode(const QString &code);
    // The radicals of split marked within their keys and numbered in its
    // order, the identification key apart; an unknown split marks nothing.
    void setHighlightedSplit(const Split &split);

    // The chart as a PNG of print resolution; false when it cannot be written.
    bool saveImage(const QString &path) const;
    bool printTo(QPrinter *printer) const;

    RadicalMapView *mapView() const;
    KeyDetailsPanel *detailsPanel() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void chooseImageFile();
    void choosePrinter();
    void showKeyDetails(int key);

private:
    std::unique_ptr<RadicalMapWindowForm> form;
    QVector<RadicalStats> lastStats;
    QString libraryName;
};
