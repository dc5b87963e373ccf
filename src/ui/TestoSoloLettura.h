// A text a screen reader reads and cannot change: no selection, the cursor at its start.
#pragma once

#include <QAccessibleTextInterface>
#include <QRect>
#include <QString>

namespace veltricanto {

// Answers a screen reader's questions from TestoLetto() alone: a derived class supplies the
// string, and requests to select, move the cursor or scroll do nothing. The string is asked for
// again at each call, so length and content follow it when it changes.
class TestoSoloLettura : public QAccessibleTextInterface {
  public:
    // What the reader reads.
    virtual QString TestoLetto() const = 0;

    void selection(int, int* inizio, int* fine) const override { *inizio = *fine = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The reader gives an exclusive end, while mid() wants a length: text(2, 5) returns the three
    // characters from index 2.
    QString text(int inizio, int fine) const override { return TestoLetto().mid(inizio, fine - inizio); }
    int characterCount() const override { return static_cast<int>(TestoLetto().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inizio, int* fine) const override {
        *inizio = 0;
        *fine = characterCount();
        return {};
    }
};

} // namespace veltricanto
