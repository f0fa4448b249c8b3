/*
 * Works out how a theme's pictures and sounds are named once it is saved into a folder, then
 * copies the files this calls for. PlanSavedThemeFiles writes nothing to disk: it runs the names
 * through a TPlanner, which rewrites a copy of the theme's values and collects the copies to make.
 * CopySavedThemeFiles carries them out later, and UseSavedThemeNames moves the resulting names
 * into another set of values. Plan and copy must be given the same folder, since the entries are
 * relative to it.
 */
#include "shell/themes/SavedThemeFiles.h"

#include "platform/FileInFolder.h"
#include "platform/FileList.h"
#include "render/Background.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString Pictures = QStringLiteral("Pictures/");
const QString Backgrounds = QStringLiteral("Pictures/Backgrounds");
const QString Sounds = QStringLiteral("Sounds/");

// Root is the folder's canonical path with a slash at its end, so files are compared with links
// resolved. The folder must exist, as the canonical path of a missing one is empty. Results go
// into the caller's plan through a reference, so the plan has to outlive the planner.
class TPlanner {
public:
    TPlanner(const QString& folder, bool copy, TSavedThemeFiles& plan)
        : Root(WithSlash(QFileInfo(folder).canonicalFilePath())), Copy(copy), Plan(plan) {}

    // The name of an existing file as the saved theme holds it, relative to `base` ("" or
    // "Pictures/") where it can be; `into` is where a copy goes.
    QString Name(const QString& file, const QString& base, const QString& into) {
        const QString path = QFileInfo(file).canonicalFilePath();
        // With Root "D:/T/" and base "Pictures/", "D:/T/Pictures/a.png" becomes "a.png"; the next
        // test turns "D:/T/b.png" into "b.png".
        if (Inside(path, Root + base))
            return path.mid(Root.size() + base.size());
        if (Inside(path, Root))
            return path.mid(Root.size());
        // Elsewhere counts distinct files, copied or not: a picture used by two buttons adds one.
        if (!Counted.contains(path)) {
            Counted.insert(path);
            ++Plan.Elsewhere;
        }
        if (!Copy)
            return path;
        const QString entry = Free(into, QFileInfo(path).fileName());
        Plan.Copies.push_back({path, entry});
        // Cutting off `base` needs an `into` that starts with it: "Pictures/a.png" gives "a.png",
        // while a sound, whose base is empty, keeps "Sounds/a.wav".
        return entry.mid(base.size());
    }

    // The background folder as the saved theme names it; its pictures copied when asked.
    QString Folder(const QString& folder) {
        const QString path = QFileInfo(folder).canonicalFilePath();
        if (path.isEmpty())
            return folder;
        // The canonical path has no slash at its end, so Inside would miss the root folder itself.
        if (path == Root.chopped(1))
            return QStringLiteral(".");
        if (Inside(path, Root))
            return path.mid(Root.size());
        QStringList names;
        for (const char* extension : {"jpg", "jpeg", "png"})
            GetFiles(path, names, QString::fromLatin1(extension), MaxBackgroundFiles);
        for (const QString& name : names) {
            const QString file = QFileInfo(QDir(path).filePath(name)).canonicalFilePath();
            if (!Counted.contains(file)) {
                Counted.insert(file);
                ++Plan.Elsewhere;
            }
        }
        // A folder without pictures has nothing to copy and is named by its full path even when
        // copying.
        if (!Copy || names.isEmpty())
            return path;
        // A new folder is used rather than one that is there, so the pictures keep their own
        // names: when "Pictures/Backgrounds" exists they go to "Pictures/Backgrounds 2". Unlike a
        // picture's name, the result keeps "Pictures/" in front.
        QString target = Backgrounds;
        for (int n = 2; Exists(target); ++n)
            target = Backgrounds + u' ' + QString::number(n);
        Taken.insert(target.toCaseFolded());
        for (const QString& name : names)
            Plan.Copies.push_back({QDir(path).filePath(name), target + u'/' + name});
        return target;
    }

    const QString& RootFolder() const { return Root; }

private:
    static QString WithSlash(const QString& folder) {
        return folder.endsWith(u'/') ? folder : folder + u'/';
    }
    // `folder` must end in a slash: "D:/T" alone would also match "D:/T2/a.png".
    static bool Inside(const QString& path, const QString& folder) {
        return !path.isEmpty() && path.startsWith(folder);
    }
    // Planned names are compared without regard to case, so "A.png" and "a.png" do not get entries
    // that would meet on a file system that ignores case.
    bool Exists(const QString& entry) const {
        return Taken.contains(entry.toCaseFolded()) || QFileInfo::exists(Root + entry);
    }
    // `folder` + `name`, else "name 2", "name 3", ... : no file of the folder nor another copy
    // has it.
    QString Free(const QString& folder, const QString& name) {
        const QFileInfo info(name);
        QString entry = folder + name;
        // Only the last extension is split off: when "a.b.png" is taken, the next name is "a.b
        // 2.png".
        for (int n = 2; Exists(entry); ++n)
            entry = folder + info.completeBaseName() + u' ' + QString::number(n) +
                    (info.suffix().isEmpty() ? QString() : u'.' + info.suffix());
        Taken.insert(entry.toCaseFolded());
        return entry;
    }

    QString Root;
    bool Copy;
    TSavedThemeFiles& Plan;
    QSet<QString> Counted, Taken;
};

} // namespace

TSavedThemeFiles PlanSavedThemeFiles(const TThemeSource& source, const QString& folder, bool copy) {
    TSavedThemeFiles plan{source.Theme, {}, 0};
    TThemeValues& v = plan.Theme;
    TPlanner planner(folder, copy, plan);
    const TPictureFolders& f = source.Folders;
    // Names relative to the new picture folder, which is the folder's "Pictures" when it is
    // there or copies go there.
    const bool pictures = copy || QFileInfo(planner.RootFolder() + Pictures).isDir();
    const QString base = pictures ? Pictures : QString();
    // The file is looked up through the source theme's folders, not the new one. A name that is
    // empty or leads to no file stays as it was.
    auto picture = [&](QString& name) {
        if (name.isEmpty())
            return;
        const QString file = f.FullName(name);
        if (!QFileInfo(file).isFile())
            return;
        name = planner.Name(file, base, Pictures);
    };
    for (QString& name : v.FigureFiles)
        picture(name);
    for (QString& name : v.PersonFiles)
        picture(name);
    for (TButtonEx& button : v.Buttons)
        for (QString& name : button.Figure)
            picture(name);
    for (TLabelEx& label : v.Values)
        for (QString& name : label.Figure)
            picture(name);
    picture(v.Background.Background);
    picture(v.Background.Texture);
    if (!v.Background.BackgroundPath.isEmpty())
        v.Background.BackgroundPath = planner.Folder(f.FullFolder(v.Background.BackgroundPath));
    for (QString& name : v.Sounds) {
        QString file = FileInFolder(f.Theme, name);
        if (file.isEmpty())
            file = FileInFolder(f.Program, name);
        // A sound is looked up inside the theme's folder only: one from elsewhere that is not
        // copied keeps its name (and the built-in sound plays where it is missing).
        if (!file.isEmpty()) {
            // Called even when the name is kept afterwards, so that a sound from elsewhere still
            // counts in Elsewhere.
            const QString named = planner.Name(file, QString(), Sounds);
            if (!QDir::isAbsolutePath(named))
                name = named;
        }
    }
    v.PicturesPath = planner.RootFolder() + base;
    return plan;
}

bool CopySavedThemeFiles(const TSavedThemeFiles& plan, const QString& folder) {
    const QDir root(folder);
    for (const TPackedFile& file : plan.Copies) {
        const QString target = root.filePath(file.Entry);
        // Looked at again because a file may have appeared since the planning. An empty plan
        // creates no folder and succeeds.
        if (!root.mkpath(QFileInfo(target).path()) || QFileInfo::exists(target) ||
            !QFile::copy(file.Source, target))
            return false;
    }
    return true;
}

void UseSavedThemeNames(TThemeValues& into, const TThemeValues& from) {
    into.PicturesPath = from.PicturesPath;
    into.FigureFiles = from.FigureFiles;
    into.PersonFiles = from.PersonFiles;
    // The loops go by the sizes in `into`, so `from` must have at least as many buttons and
    // labels.
    for (std::size_t i = 0; i < into.Buttons.size(); ++i)
        into.Buttons[i].Figure = from.Buttons[i].Figure;
    for (std::size_t i = 0; i < into.Values.size(); ++i)
        into.Values[i].Figure = from.Values[i].Figure;
    into.Background.Background = from.Background.Background;
    into.Background.Texture = from.Background.Texture;
    into.Background.BackgroundPath = from.Background.BackgroundPath;
    into.Sounds = from.Sounds;
}
