#pragma once

#include <QWidget>

class KeyMeasures;
class QLabel;
class QListWidget;
class RadicalMapLayout;

// The radicals of one key, large, each with how the learner has done on it.
class KeyDetailsPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(KeyDetailsPanel)

public:
    explicit KeyDetailsPanel(QWidget *parent = nullptr);

    // key -1 empties the panel.
    void showKey(const RadicalMapLayout &layout, const KeyMeasures &measures, int key);

    QString heading() const;
    // One entry per radical, in the key's order: its picture and its text.
    QListWidget *list() const { return radicals; }

protected:
    // The window shows the key again; the list's name follows here.
    void changeEvent(QEvent *event) override;

private:
    QLabel *title = nullptr;
    QListWidget *radicals = nullptr;
};
