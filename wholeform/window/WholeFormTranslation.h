#pragma once

#include "LibraryTranslator.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

// The whole-form window speaks the locale's language: Japanese under a Japanese locale, English under any other.
// The main window and the resize dialog speak Japanese whatever the locale, and so do the texts that the libraries
// and Qt make for them. A text is made for the whole-form window while an event to it, or to a dialog or menu it
// opened, is delivered (WindowLanguageApplication), or while a WholeFormSpeaks lives.

// The window's own texts, and while a text is made for the window, the libraries' failures in the English of their
// translations (the ones fenwold-cli speaks) and Qt's own texts in English rather than in the other windows'
// Japanese. Install it after Qt's Japanese texts, so that it is asked first. Translates nothing under a Japanese
// locale.
class WholeFormTranslator : public QTranslator {
public:
    explicit WholeFormTranslator(const QLocale& locale = QLocale::system());

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return !m_translates; }

private:
    QTranslator m_window;
    LibraryTranslator m_libraries;
    bool m_translates = false;
};

// While one lives, the texts made are for the whole-form window (speaks) or for the other windows (not).
class WholeFormSpeaks {
public:
    explicit WholeFormSpeaks(bool speaks = true);
    ~WholeFormSpeaks();
    WholeFormSpeaks(const WholeFormSpeaks&) = delete;
    WholeFormSpeaks& operator=(const WholeFormSpeaks&) = delete;

    static bool now();

private:
    bool m_before;
};

// Makes the texts of the window, of its children and of the dialogs and menus they open, the whole-form window's.
void speaksTheLocale(QWidget* window);

// The program's application: each event is delivered with the texts made for the window it goes to.
class WindowLanguageApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
