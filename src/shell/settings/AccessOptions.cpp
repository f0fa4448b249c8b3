/*
 * Reads and writes the accessibility options in one section of the boot file. Both directions walk
 * the same table of switches, so keys and fields stay paired; the notice text size is handled
 * apart, as a number.
 */
#include "shell/settings/AccessOptions.h"

#include "platform/IniFile.h"
#include "shell/settings/BootFile.h"

namespace {

const QString OptionsSection = QStringLiteral("Options");

} // namespace

TAccessOptions AccessOptionsIn(const TMemIniFile& ini) {
    TAccessOptions options;
    // The field's present value is the fallback, so a missing key leaves the default.
    for (const TAccessSwitch& s : AccessSwitches)
        options.*s.Value =
            ini.ReadBool(OptionsSection, QString::fromLatin1(s.Key), options.*s.Value);
    const int size = ini.ReadInteger(OptionsSection, QString::fromLatin1(NoticeTextSizeKey),
                                     static_cast<int>(TTextSize::Normal));
    // A number outside the range, such as -1, is dropped before the cast and the default size
    // stays.
    if (size >= 0 && size < TextSizeCount)
        options.NoticeTextSize = static_cast<TTextSize>(size);
    return options;
}

TAccessOptions ReadAccessOptions() {
    TAccessOptions options;
    ReadBootSections([&](const TMemIniFile& ini) { options = AccessOptionsIn(ini); });
    return options;
}

void StoreAccessOptions(const TAccessOptions& options) {
    UpdateBootSections([&](TMemIniFile& ini) {
        for (const TAccessSwitch& s : AccessSwitches)
            ini.WriteBool(OptionsSection, QString::fromLatin1(s.Key), options.*s.Value);
        ini.WriteInteger(OptionsSection, QString::fromLatin1(NoticeTextSizeKey),
                         static_cast<int>(options.NoticeTextSize));
    });
}
