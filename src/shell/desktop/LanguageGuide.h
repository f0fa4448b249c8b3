#pragma once
// The guide F1 opens: the one the language in use names ("[Language] ReadMe"), beside its
// file, else the program's ReadMe.txt.
#include <QString>

class TMemIniFile;

class TLanguageGuide {
public:
    // Takes the guide the language file `fileName` (opened as `ini`) names, or none.
    void Read(const TMemIniFile& ini, const QString& fileName);
    // The language's own guide when it names one that exists, else ReadMe.txt in `exePath`.
    QString File(const QString& exePath) const;

private:
    QString ReadMe; // empty when the language names none
};
