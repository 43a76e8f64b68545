#pragma once

class QCoreApplication;

// Qt's own texts in the windows (the file dialog's labels and buttons, message-box buttons) in
// Japanese, like every other text of the windows, whatever the user's locale. Reads Qt's Japanese
// translation (qtbase_ja.qm, Debian's qt6-translations-l10n) from Qt's translations folder; returns
// false when it is not there, and the texts stay English.
bool InstallJapaneseToolkitTexts(QCoreApplication& app);
