#include "WholeFormTranslation.h"

#include <QWidget>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// Atomic: the import's read-ahead thread makes failure texts while the window thread delivers events.
std::atomic<bool> speaking = false;

std::vector<const QObject*>& speakingWindows() {
    static std::vector<const QObject*> windows;
    return windows;
}

// The widget the event goes to, or the one that owns the object it goes to (a shortcut, a timer's receiver).
const QWidget* widgetOf(const QObject* receiver) {
    while (receiver && !receiver->isWidgetType())
        receiver = receiver->parent();
    return static_cast<const QWidget*>(receiver);
}

// A dialog or a menu is a window of its own whose parent is the window that opened it.
bool isForWholeForm(const QObject* receiver) {
    const std::vector<const QObject*>& windows = speakingWindows();
    if (windows.empty())
        return false;
    for (const QWidget* widget = widgetOf(receiver); widget; widget = widget->window()->parentWidget())
        if (std::find(windows.begin(), windows.end(), widget->window()) != windows.end())
            return true;
    return false;
}

} // namespace

WholeFormTranslator::WholeFormTranslator(const QLocale& locale) {
    if (locale.language() == QLocale::Japanese)
        return;
    m_translates = m_window.load(QStringLiteral(":/i18n/fenwold-wholeform_en.qm")) && m_libraries.loadEnglish();
}

QString WholeFormTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                       int n) const {
    if (!m_translates || !context)
        return {};
    const QLatin1StringView name(context);
    if (name == QLatin1StringView("fenwold-wholeform"))
        return m_window.translate(context, sourceText, disambiguation, n);
    if (!speaking)
        return {};
    if (name.startsWith(QLatin1StringView("fenwold-")))
        return m_libraries.translate(context, sourceText, disambiguation, n);
    // Qt's own texts are written in English.
    return QString::fromUtf8(sourceText);
}

WholeFormSpeaks::WholeFormSpeaks(bool speaks) : m_before(speaking) {
    speaking = speaks;
}

WholeFormSpeaks::~WholeFormSpeaks() {
    speaking = m_before;
}

bool WholeFormSpeaks::now() {
    return speaking;
}

void speaksTheLocale(QWidget* window) {
    speakingWindows().push_back(window);
    QObject::connect(window, &QObject::destroyed, [window] { std::erase(speakingWindows(), window); });
}

bool WindowLanguageApplication::notify(QObject* receiver, QEvent* event) {
    const WholeFormSpeaks speaks(isForWholeForm(receiver));
    return QApplication::notify(receiver, event);
}
