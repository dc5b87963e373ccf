// A dark theme for the window suites, and the application's palette put back at a case's end.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace veltricanto {

// The application's palette for one case, the one before it back at its end.
struct TavolozzaDelCaso {
    QPalette prima = QApplication::palette();
    explicit TavolozzaDelCaso(const QPalette& tavolozza) { QApplication::setPalette(tavolozza); }
    ~TavolozzaDelCaso() { QApplication::setPalette(prima); }
};

// Adwaita dark's greys.
inline QPalette TemaScuro() {
    QPalette scuro = QApplication::palette();
    scuro.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    scuro.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    scuro.setColor(QPalette::Base, QColor(0x2B, 0x2B, 0x2B));
    scuro.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    return scuro;
}

} // namespace veltricanto
