/*
 * Writes the reference of the theme keys as plain text and puts it into a guide. Groups collects
 * the keys of the theme reader and merges the button and label sections into shared blocks.
 * ThemeReferenceText then folds keys that differ only in their numbers into families, names each
 * family and adds its text from ThemeKeyNote. ReplaceReference takes the finished text and swaps
 * it for the generated end of the guide. The steps share no state except the values they pass on.
 */
#include "ThemeReference.h"

#include "ThemeKeyNotes.h"

#include "theme/ThemeReader.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// Sections that share one block: the name before the control's name.
QString GroupOf(const QString& section) {
    // "ButtonStart" gives "Button". The test looks at the beginning of the name only, so a new
    // section that merely starts with one of these words joins that block too.
    for (const char* prefix : {"Button", "Text", "Value"})
        if (section.startsWith(QLatin1String(prefix)) && section.size() > int(strlen(prefix)))
            return QString::fromLatin1(prefix);
    return section;
}

// What the reference prints about one key. Default is filled in only at the end of Groups, when
// the values of all sections are known.
struct TKeyLine {
    QString Key, Kind, Default, Range;
    bool Language = false;
};

// One block of the reference. Sections and the lists in Defaults grow in the same reading order,
// which is what gives "a / b" its meaning; Keys keeps that order for printing, as the maps sort by
// name.
struct TGroup {
    QString Name;
    QStringList Sections;
    std::vector<QString> Keys;               // in reading order, once each
    std::map<QString, TKeyLine> Lines;       // key -> line (the default joined over sections)
    std::map<QString, QStringList> Defaults; // key -> the default in each section
};

// A key with its numbers taken out: "Gradient2R3" -> "Gradient#R#" and {2, 3}.
QString PatternOf(const QString& key, std::vector<int>& numbers) {
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    numbers.clear();
    QString pattern;
    qsizetype at = 0;
    // `at` is the end of the last number. In "Gradient2R3" the matches start at 8 and 10, so the
    // pieces are "Gradient" and "R", and nothing is left after 11.
    for (auto it = digits.globalMatch(key); it.hasNext();) {
        const auto m = it.next();
        pattern += key.mid(at, m.capturedStart() - at) + QLatin1Char('#');
        numbers.push_back(m.captured().toInt());
        at = m.capturedEnd();
    }
    return pattern + key.mid(at);
}

// Needs at least one value. {1,2,3} spans 3 - 1 + 1 = 3, equal to its size, and becomes "{1-3}";
// {1,3} spans 3 but has 2 values and is listed as "{1,3}".
QString NumberSet(const std::set<int>& values) {
    if (values.size() == 1)
        return QString::number(*values.begin());
    const int lo = *values.begin(), hi = *values.rbegin();
    if (hi - lo + 1 == int(values.size()))
        return QStringLiteral("{%1-%2}").arg(lo).arg(hi);
    QStringList list;
    for (int v : values)
        list << QString::number(v);
    return QLatin1Char('{') + list.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The key name of a folded family: each number replaced by the set it runs over.
QString FamilyName(const QString& pattern, const std::vector<std::vector<int>>& members) {
    QString name;
    int slot = 0;
    for (QChar c : pattern) {
        if (c != QLatin1Char('#')) {
            name += c;
            continue;
        }
        // The n-th "#" belongs to the n-th number of each member, so the members must all come
        // from this same pattern.
        std::set<int> values;
        for (const auto& m : members)
            values.insert(m[slot]);
        name += NumberSet(values);
        ++slot;
    }
    return name;
}

// True when the members are every combination of their numbers, so that one name with sets
// describes them exactly.
bool IsProduct(const std::vector<std::vector<int>>& members) {
    if (members.empty())
        return false;
    // The members are distinct, so equal counts mean that no combination is absent. (1,1), (1,2),
    // (2,1), (2,2) give 2 * 2 = 4 and pass; without (2,2) the product is still 4 against 3
    // members, and one name would promise a key that does not exist.
    std::size_t product = 1;
    for (std::size_t slot = 0; slot < members[0].size(); ++slot) {
        std::set<int> values;
        for (const auto& m : members)
            values.insert(m[slot]);
        product *= values.size();
    }
    return product == members.size();
}

QString Wrap(const QString& text, const QString& indent, int width) {
    QString out, line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The width includes the indent: 92 with an indent of 8 leaves 84 characters. A word
        // longer than that gets a line of its own, because an empty line accepts any word.
        if (!line.isEmpty() && indent.size() + line.size() + 1 + word.size() > width) {
            out += indent + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        out += indent + line + QLatin1Char('\n');
    return out;
}

std::vector<TGroup> Groups() {
    std::vector<TGroup> groups;
    const std::vector<TThemeKeyInfo> infos = ListThemeKeys();
    std::size_t i = 0;
    for (const TThemeKey& key : ThemeKeys()) {
        // Steps are skipped before `i` advances, because the two lists are walked in parallel:
        // ListThemeKeys must give one entry for each key that is not a step, in the same order.
        if (key.IsStep())
            continue;
        const TThemeKeyInfo& info = infos.at(i++);
        const QString name = GroupOf(info.Section);
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const TGroup& x) { return x.Name == name; });
        if (g == groups.end()) {
            groups.push_back(TGroup{name, {}, {}, {}, {}});
            // push_back may move the vector's elements, so the iterator is taken afresh.
            g = groups.end() - 1;
        }
        if (!g->Sections.contains(info.Section))
            g->Sections << info.Section;
        // The first section that has a key sets its kind, range and language mark; later sections
        // add only their default.
        if (!g->Lines.count(info.Key)) {
            g->Keys.push_back(info.Key);
            g->Lines[info.Key] = TKeyLine{info.Key, info.Kind, QString(), info.Range, key.Language};
        }
        g->Defaults[info.Key] << info.Default;
    }
    for (TGroup& g : groups) {
        for (auto& [key, line] : g.Lines) {
            QStringList d = g.Defaults[key];
            d.removeDuplicates();
            // Defaults 10, 10, 10 become "10", but 10, 10, 12 become "10 / 10 / 12": repeats stay,
            // since the position tells the section.
            line.Default = d.size() == 1 ? d[0] : g.Defaults[key].join(QStringLiteral(" / "));
        }
    }
    return groups;
}

QString Shown(const QString& value) {
    return value.isEmpty() ? QStringLiteral("empty") : value;
}

} // namespace

// Fills `text` completely even when descriptions are absent; the result is true only if `missing`
// stays empty.
bool ThemeReferenceText(QString& text, QStringList& missing) {
    text.clear();
    missing.clear();
    for (const TGroup& g : Groups()) {
        QStringList headers;
        for (const QString& s : g.Sections)
            headers << QLatin1Char('[') + s + QLatin1Char(']');
        text += Wrap(headers.join(QStringLiteral(", ")), QString(), 92);
        if (g.Sections.size() > 1)
            text += QStringLiteral(
                "(defaults written a / b / ... are those of the sections in this order)\n");
        text += QLatin1Char('\n');

        // Fold the keys that differ only in their numbers and agree in everything else.
        struct TFamily {
            QString Pattern;
            TKeyLine Line;
            std::vector<std::vector<int>> Members;
        };
        std::vector<TFamily> families;
        for (const QString& key : g.Keys) {
            const TKeyLine& line = g.Lines.at(key);
            std::vector<int> numbers;
            const QString pattern = PatternOf(key, numbers);
            // Keys with different defaults stay apart, as one line can show only one default. A
            // pattern split this way is looked up for each family and can appear in `missing` more
            // than once.
            auto f = std::find_if(families.begin(), families.end(), [&](const TFamily& x) {
                return x.Pattern == pattern && x.Line.Kind == line.Kind &&
                       x.Line.Default == line.Default && x.Line.Range == line.Range;
            });
            if (f == families.end() || numbers.empty())
                families.push_back(TFamily{pattern, line, {numbers}});
            else
                f->Members.push_back(numbers);
        }
        for (const TFamily& f : families) {
            QStringList names;
            // A family with gaps is printed as one line per key, each with the same description.
            if (f.Members.size() == 1 || IsProduct(f.Members))
                names << FamilyName(f.Pattern, f.Members);
            else
                for (const auto& m : f.Members)
                    names << FamilyName(f.Pattern, {m});
            const QString note = ThemeKeyNote(g.Name, f.Pattern);
            if (note.isEmpty())
                missing << g.Name + QLatin1Char('/') + f.Pattern;
            for (const QString& name : names) {
                // The three values go in with one arg call, so a "%1" inside a default is printed
                // and not replaced.
                QString head = QStringLiteral("  %1  (%2, default %3")
                                   .arg(name, f.Line.Kind, Shown(f.Line.Default));
                if (!f.Line.Range.isEmpty())
                    head += QStringLiteral(", range ") + f.Line.Range;
                head += QLatin1Char(')');
                if (f.Line.Language)
                    head += QStringLiteral(" [language]");
                text += Wrap(head, QStringLiteral("  "), 92);
                // An empty description adds no line, because Wrap returns an empty string for it.
                text += Wrap(note, QStringLiteral("        "), 92);
            }
        }
        text += QLatin1Char('\n');
    }
    return missing.isEmpty();
}

// Everything after the marker's underline is replaced, so hand-written text must stand above the
// marker. `result` is left untouched when the function returns false.
bool ReplaceReference(const QString& guide, const QString& reference, QString& result) {
    // The marker must fill a whole line and cannot be the first line of the guide, since a line
    // break is required on both sides.
    const qsizetype at = guide.indexOf(QLatin1Char('\n') + ReferenceMarker + QLatin1Char('\n'));
    if (at < 0)
        return false;
    const qsizetype end = at + 1 + ReferenceMarker.size() + 1;
    // The marker is underlined, followed by a blank line, then the generated part.
    const qsizetype rule = guide.indexOf(QLatin1Char('\n'), end);
    if (rule < 0)
        return false;
    // For "A\nM\n=\nold" with the marker "M", `at` is 1, `end` 4 and `rule` 5, so the first 6
    // characters stay, up to and including the underline's line break.
    result = guide.left(rule + 1) + QLatin1Char('\n') + reference;
    return true;
}
